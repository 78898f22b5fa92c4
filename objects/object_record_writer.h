// The object record layout written on a value writer: one walk of the tree for every writer.
// The general writer takes each value through its virtual interface; the text writer, the form
// of every saved project, takes an object's values through one run of its direct calls.
#pragma once

#include "foundation/yxstream.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"

namespace object_records {

// The general writer takes each value through its virtual interface.
struct InterfaceRun {
    explicit InterfaceRun(YxWriter& writer) : writer(writer) {}
    void count(unsigned count) { writer << count; }
    void string(const YxCString& text) { text.saveOn(writer); }
    YxWriter& writer;
};

// The text writer with quoted strings, the form of every saved project, takes them through a
// run of direct calls.
struct TextRun {
    explicit TextRun(YxTextWriter& writer) : run(writer) {}
    void count(unsigned count) { run.writeUnsigned(count); }
    void string(const YxCString& text) { run.writeString(text.data(), text.length()); }
    YxTextWriter::Run run;
};

// The run that each writer takes its values through.
inline InterfaceRun runOn(YxWriter& writer) {
    return InterfaceRun(writer);
}
inline TextRun runOn(YxTextWriter& writer) {
    return TextRun(writer);
}

// Name, value count, every value.
template <class Run>
void putPropertyOn(Run& run, const PropertyValue& property) {
    run.string(property.name());
    run.count(property.valueCount());
    for (const YxCString& value : property.values())
        run.string(value);
}

template <class Writer>
void putProperty(Writer& writer, const PropertyValue& property) {
    auto run = runOn(writer);
    putPropertyOn(run, property);
}

template <class Writer>
void putObject(Writer& writer, const ObjectInstance& object);

// An object's record is read through several pointers (the object, its property table, each
// property, its strings), which in a large tree are rarely in the cache. While one object of a
// list is written, the loads of the next ones are started in stages, one step deeper for each
// object nearer: their memory arrives in parallel instead of one pointer after another.
template <unsigned Stage>
inline void prefetchStage(const ObjectInstance& object) {
    const PropertyTable& table = object.properties();
    if constexpr (Stage == 4) {
        __builtin_prefetch(&object);
    } else if constexpr (Stage == 3) {
        table.prefetchEntries();
    } else if constexpr (Stage == 2) {
        for (const PropertyValue* property : table)
            __builtin_prefetch(property);
    } else if constexpr (Stage == 1) {
        for (const PropertyValue* property : table) {
            __builtin_prefetch(property->name().data());
            __builtin_prefetch(property->values().data());
        }
    } else {
        for (const PropertyValue* property : table) {
            for (const YxCString& value : property->values())
                __builtin_prefetch(value.data());
        }
    }
}

// Name, object count, every object record.
template <class Writer>
void putContainer(Writer& writer, const ObjectContainer& container) {
    const unsigned count = container.count();
    {
        auto run = runOn(writer);
        run.string(container.name());
        run.count(count);
    }
    for (unsigned i = 0; i < count; ++i) {
        if (i + 5 < count)
            prefetchStage<4>(*container.at(i + 5));
        if (i + 4 < count)
            prefetchStage<3>(*container.at(i + 4));
        if (i + 3 < count)
            prefetchStage<2>(*container.at(i + 3));
        if (i + 2 < count)
            prefetchStage<1>(*container.at(i + 2));
        if (i + 1 < count)
            prefetchStage<0>(*container.at(i + 1));
        putObject(writer, *container.at(i));
    }
}

// Property count, properties in table order, container count, containers in order.
template <class Writer>
void putObject(Writer& writer, const ObjectInstance& object) {
    {
        auto run = runOn(writer);
        run.count(object.properties().count());
        for (const PropertyValue* property : object.properties())
            putPropertyOn(run, *property);
        run.count(object.containerCount());
    }
    for (const ObjectContainer* container : object.containers())
        putContainer(writer, *container);
}

}  // namespace object_records
