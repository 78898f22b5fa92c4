// The object record layout written on a value writer: one walk of the tree for every writer.
// The general writer takes each value through its virtual interface; the text writer, the form
// of every saved project, takes them through its direct calls.
#pragma once

#include "foundation/yxstream.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"

namespace object_records {

inline void putCount(YxWriter& writer, unsigned count) {
    writer << count;
}
inline void putCount(YxTextWriter& writer, unsigned count) {
    writer.writeUnsigned(count);
}
inline void putString(YxWriter& writer, const YxCString& text) {
    text.saveOn(writer);
}
inline void putString(YxTextWriter& writer, const YxCString& text) {
    if (writer.quotedStrings)
        writer.writeString(text.data(), text.length());
    else
        text.saveOn(writer);
}

// Name, value count, every value.
template <class Writer>
void putProperty(Writer& writer, const PropertyValue& property) {
    putString(writer, property.name());
    putCount(writer, property.valueCount());
    for (const YxCString& value : property.values())
        putString(writer, value);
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
    putString(writer, container.name());
    const unsigned count = container.count();
    putCount(writer, count);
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
    putCount(writer, object.properties().count());
    for (const PropertyValue* property : object.properties())
        putProperty(writer, *property);
    putCount(writer, object.containerCount());
    for (const ObjectContainer* container : object.containers())
        putContainer(writer, *container);
}

}  // namespace object_records
