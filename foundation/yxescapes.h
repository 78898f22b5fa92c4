// The escapes of the text forms: hexadecimal digits, and the one-letter escapes of a quoted string
// in the object files' text form, shared by the stream reader and the in-place reader.
#pragma once

// The value of a hexadecimal digit, or -1.
inline int yxHexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The character that the one-letter escape "\e" stands for, or -1 when e is no such escape.
inline int yxSimpleEscapeValue(int e) {
    switch (e) {
    case 'n':
        return 10;
    case 't':
        return 9;
    case 'b':
        return 8;
    case 'r':
        return 13;
    case 'f':
        return 12;
    case '\\':
        return 92;
    case '"':
        return 34;
    case '[':
        return 123;
    case ']':
        return 125;
    default:
        return -1;
    }
}
