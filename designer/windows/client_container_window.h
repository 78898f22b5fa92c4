// The container of the designed window's client area: it shows the objects of its list object's
// "Controls" as design objects, and adds, removes, pastes, inserts and re-orders them.
#pragma once

#include "designer/windows/designer_window.h"

class ObjectContainer;
class QarvoFont;

class ClientContainerWindow : public DesignerWindow {
public:
    ClientContainerWindow(QarvoWindow* parent, DesignerWindow* parentContainer,
                          ObjectInstance* listObject, QarvoSizer* sizer, int containerKind,
                          DWORD style);
    ~ClientContainerWindow() override;

    // Makes the design objects of the lists.
    void buildFromObject(QarvoFont* font);

    void addComponent(QarvoPoint point) override;
    void removeComponent(ObjectInstance* object) override;
    void orderTabs() override;
    void insertComponents(QarvoPoint point) override;
    void restoreDeleted(const std::vector<const DeletedItem*>& items) override;

    ObjectInstance* listObject() const { return listObject_; }
    ObjectContainer* controls() const { return controls_; }
    bool mdiClient() const { return mdiClient_; }

private:
    // Makes the design object of one object of the list and appends it.
    DesignObject* makeDesignObject(ObjectInstance* object);
    // True (after the message) when nothing may be added here.
    bool refusesAdditions();

    ObjectInstance* listObject_;
    ObjectContainer* controls_ = nullptr;
    ObjectContainer* panes_ = nullptr;
    ObjectContainer* bitmaps_ = nullptr;
    bool mdiClient_ = false;
    int containerKind_;
};
