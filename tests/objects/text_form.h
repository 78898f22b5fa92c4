// Builds value-stream text by hand for test fixtures: numbers and strings as the portable text
// form lays them out (strings as their length, then the quoted characters). Characters are
// written as they are, so fixtures use only printable characters other than quotes, braces and
// backslashes, or put in escapes themselves with raw().
#pragma once

#include <string>
#include <vector>

class TextForm {
public:
    TextForm& number(long long value) {
        text_ += std::to_string(value) + "\n";
        return *this;
    }
    TextForm& string(const std::string& value) {
        text_ += std::to_string(value.size()) + "\n\"" + value + "\"";
        return *this;
    }
    TextForm& strings(const std::vector<std::string>& values) {
        number(static_cast<long long>(values.size()));
        for (const std::string& value : values) {
            string(value);
        }
        return *this;
    }
    TextForm& raw(const std::string& text) {
        text_ += text;
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// One property definition record.
struct PropertyDefinitionFixture {
    std::string name;
    std::vector<std::string> defaults;
    int kind = 0;
    std::vector<std::string> choices;
};

// One container definition record.
struct ContainerDefinitionFixture {
    std::string name;
    std::vector<std::string> types;
};

// One object definition record.
struct TypeFixture {
    std::string typeName;
    std::string extension;
    std::string designAction, styleAction, testAction;
    std::vector<std::string> drivers;
    std::vector<ContainerDefinitionFixture> containers;
    std::vector<PropertyDefinitionFixture> properties;
};

inline void writeType(TextForm& form, const TypeFixture& type) {
    form.string(type.typeName)
        .string("s1")
        .string(type.extension)
        .string(type.designAction)
        .string(type.styleAction)
        .string(type.testAction)
        .string("s6")
        .string("s7")
        .number(-5);
    form.strings(type.drivers);
    form.number(static_cast<long long>(type.containers.size()));
    for (const ContainerDefinitionFixture& container : type.containers) {
        form.string(container.name).strings(container.types).number(11).number(-12);
    }
    form.number(static_cast<long long>(type.properties.size()));
    for (const PropertyDefinitionFixture& property : type.properties) {
        form.string(property.name)
            .string(property.name + " text")
            .strings(property.defaults)
            .strings(property.choices)
            .number(1)
            .number(22)
            .number(-33)
            .number(property.kind);
    }
}

// The bytes of an objdefs.obd file holding the types in order.
inline std::string objdefsText(const std::vector<TypeFixture>& types) {
    TextForm form;
    form.number(static_cast<long long>(types.size()));
    for (const TypeFixture& type : types) {
        writeType(form, type);
    }
    return form.text();
}
