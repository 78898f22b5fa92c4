// The door into the code generator: generating the source of one object with the first source
// driver of its type, and the run that interprets a driver of the library.
#pragma once

#include <string>

class ObjectInstance;

// Runs the first driver of the object's type over it. Answers 1 when a run took place, found its
// library and driver, and was not cancelled; else 0 (the Make of Generate and Make follows 1
// only). An object type without drivers gives message 116.
int generateForObject(void* owner, ObjectInstance* object);

// Runs the named driver of the library at the path. Answers 1 when the library and the driver
// were found and the run was not cancelled, else 0.
int runSourceDriver(void* owner, const std::string& driverName, const std::string& libraryPath);
