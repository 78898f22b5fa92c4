// The modification time stamps of the module objects: every change marks the object that the
// generator writes as one source module, so that it knows which files are out of date.
#pragma once

class ObjectInstance;

// Writes the time (seconds since 1970, decimal) into "TimeStamp" of the module that holds the
// changed object. For the Application itself: every dialog, then every window whose
// "ModuleName" is empty, "Default" or the application's "Name". Otherwise: the object or its
// nearest owner that has a "ModuleName" property; nothing when none has one.
void stampChangedModule(ObjectInstance* object, long time);
