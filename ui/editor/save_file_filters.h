// What the save-file dialog is given, worked out apart from the common dialog: the double-NUL
// filter list, the name field's initial text and the default extension.
#pragma once

#include <cstddef>
#include <string>

// The name buffer of the common dialog holds this many bytes, the NUL included.
constexpr size_t kSaveFileNameSize = 256;

// The filters (description, pattern pairs ending in a null pointer) as one text, each followed
// by a NUL and one more NUL at the end; "All Files (*.*)" with "*.*" when filters is null.
std::string saveDialogFilterText(const char* const* filters);

// The name field's initial text: empty for no name or a pattern ("*.ext"), else the name cut to
// fit the name buffer.
std::string saveDialogInitialName(const char* initialName);

// The extension appended to a typed name without one: for a pattern "*.ext" the text after
// "*."; for a name, the text after the last "." of its file-name part (a directory's dot does
// not count), or the first filter's pattern when the name has none. An extension beginning with
// "*" counts as none (empty).
std::string saveDialogDefaultExtension(const char* initialName, const char* const* filters);
