// The readable source description of the object types (data/objdefs.def) and its parser. The
// format is documented at the top of data/objdefs.def; the parser turns it into plain records that
// mirror the fields of an objdefs.obd record, so that writing them is a straight walk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ContainerSpec {
    std::string name;
    int32_t int1 = 0;
    int32_t hidden = 0;  // int 2 of the record
    std::vector<std::string> objectTypes;
};

struct PropertySpec {
    std::string name;
    std::string text;
    std::vector<std::string> defaults;
    std::vector<std::string> choices;
    int32_t listed = 1;
    int32_t rebuild = 0;  // int 2: the recreate flag
    int32_t editor = 0;   // int 3: the editor code
    int32_t kind = 0;
};

struct TypeSpec {
    std::string typeName;       // string 0
    std::string description;    // string 1
    std::string fileExtension;  // string 2
    std::string designAction;   // string 3
    std::string styleAction;    // string 4
    std::string testAction;     // string 5
    std::string custom;         // string 6
    std::string note;           // string 7
    int32_t flags = 0;
    std::vector<std::string> drivers;
    std::vector<ContainerSpec> containers;
    std::vector<PropertySpec> properties;
};

// Parses the whole description. On a fault answers false and puts "line N: what" into problem;
// the types parsed so far are then incomplete and must not be written.
bool parseObjectTypes(const std::string& text, std::vector<TypeSpec>& types, std::string& problem);
