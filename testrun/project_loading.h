// Reading the project file of a test run.
#pragma once

class ObjectInstance;

// The root object of the project file at the path, owned by the caller, or null: message 108
// when the file cannot be read, nothing for a file of another kind (a wrong tag or version),
// message 102 for a damaged body.
ObjectInstance* loadTestProject(const char* path);
