#include "generator/language/expression_numbers.h"

#include <climits>

int32_t textToNumber(std::string_view text) {
    // A NUL is neither blank, sign nor digit, so it ends the number like the end of the view.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    int64_t value = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > int64_t(INT32_MAX) + 1)
            value = int64_t(INT32_MAX) + 1;  // clamp; keeps the loop free of overflow
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return int32_t(value);
}

bool isWholeNumber(std::string_view text) {
    std::string_view::size_type i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size())
        return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT32_MAX) + 1)
            return false;
    }
    return text[0] == '-' || value <= INT32_MAX;
}

int32_t wholeNumberValue(std::string_view text) {
    const bool negative = text[0] == '-';
    int64_t value = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i)
        value = value * 10 + (text[i] - '0');
    return int32_t(negative ? -value : value);
}

std::string numberText(int64_t value) {
    // Digits from the last one, on the magnitude as unsigned so that the lowest value has one.
    char buffer[24];
    char* p = buffer + sizeof buffer;
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return std::string(p, size_t(buffer + sizeof buffer - p));
}

bool applyArithmetic(char op, int32_t left, int32_t right, int32_t& result) {
    const int64_t a = left, b = right;
    int64_t wide = 0;
    switch (op) {
    case '+':
        wide = a + b;
        break;
    case '-':
        wide = a - b;
        break;
    case '*':
        wide = a * b;
        break;
    case '/':
        if (b == 0) {
            result = 0;
            return false;
        }
        wide = a / b;
        break;
    default:
        wide = 0;
        break;
    }
    // Wrap to 32 bits the way two's complement ints do.
    result = int32_t(uint32_t(uint64_t(wide)));
    return true;
}
