#include "qarvo/core/qarvo_object.h"

#include "qarvo/core/qarvo_receivers.h"

QarvoObject::Watch::Watch(const QarvoObject* object) : object_(object), outer_(nullptr) {
    if (object_) {
        outer_ = object_->watches_;
        object_->watches_ = this;
    }
}

QarvoObject::Watch::~Watch() {
    // A watch whose object died is already unlinked; watches end in reverse order of creation.
    if (object_ && !gone_)
        object_->watches_ = outer_;
}

QarvoObject::~QarvoObject() {
    for (Watch* w = watches_; w; w = w->outer_)
        w->gone_ = true;
    watches_ = nullptr;
    qarvoForgetReceiver(this);
}

QarvoObject* QarvoObject::keep() {
    return this;
}
