// The byte forms of the portable text form, shared by the text writer's direct calls in
// foundation/yxstream.h and its other calls in foundation/yxtext_writer.cpp.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace yx_text_form {

// Strings wrap at this column.
constexpr int kTextLineWidth = 80;

// How each byte of a string is written: printable bytes stand for themselves (width 1), every
// other byte as its escape of two or four characters.
struct ByteForms {
    char text[256][4];
    unsigned char width[256];
    constexpr ByteForms() : text(), width() {
        const char digits[] = "0123456789abcdef";
        for (int byte = 0; byte < 256; ++byte) {
            if (byte >= 33 && byte <= 126) {
                text[byte][0] = char(byte);
                width[byte] = 1;
            } else {
                text[byte][0] = '\\';
                text[byte][1] = 'x';
                text[byte][2] = digits[byte >> 4];
                text[byte][3] = digits[byte & 15];
                width[byte] = 4;
            }
        }
        const char escaped[] = "\n\t\b\r\f\\\"{}";
        const char letters[] = "ntbrf\\\"[]";
        for (int i = 0; escaped[i]; ++i) {
            const int byte = static_cast<unsigned char>(escaped[i]);
            text[byte][0] = '\\';
            text[byte][1] = letters[i];
            width[byte] = 2;
        }
    }
    bool plain(unsigned char byte) const { return width[byte] == 1; }
};
inline constexpr ByteForms kForms;

// The lines of the numbers below 100, each padded to four bytes, and their lengths.
struct SmallNumbers {
    char text[100][4];
    unsigned char length[100];
    constexpr SmallNumbers() : text(), length() {
        for (int value = 0; value < 100; ++value) {
            int at = 0;
            if (value >= 10)
                text[value][at++] = char('0' + value / 10);
            text[value][at++] = char('0' + value % 10);
            text[value][at++] = '\n';
            length[value] = static_cast<unsigned char>(at);
        }
    }
};
inline constexpr SmallNumbers kSmallNumbers;

// Copies n bytes, from sizeof(Word) to twice as many, as two words that may overlap.
template <class Word>
inline void copyEnds(char* to, const char* from, uint32_t n) {
    Word head, tail;
    memcpy(&head, from, sizeof head);
    memcpy(&tail, from + n - sizeof tail, sizeof tail);
    memcpy(to, &head, sizeof head);
    memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

struct Bytes16 {
    uint64_t low, high;
};

// Copies a piece of n bytes (at least one) with fixed-size moves, no call for the usual few
// bytes; never reads or writes past the n bytes.
inline void copyPiece(char* to, const char* from, uint32_t n) {
    if (n > 64) {
        memcpy(to, from, n);
    } else if (n > 32) {
        // Whole 16-byte steps, then the last 16 bytes, which may overlap the step before.
        for (uint32_t done = 0; done + 16 < n; done += 16)
            copyEnds<Bytes16>(to + done, from + done, 16);
        copyEnds<Bytes16>(to + n - 16, from + n - 16, 16);
    } else if (n >= 16) {
        copyEnds<Bytes16>(to, from, n);
    } else if (n >= 8) {
        copyEnds<uint64_t>(to, from, n);
    } else if (n >= 4) {
        copyEnds<uint32_t>(to, from, n);
    } else {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

#if defined(__SSE2__)
// The non-plain bytes among sixteen, as the bits of a mask.
inline unsigned notPlainBits(__m128i bytes) {
    // Printable bytes, 33 to 126, are the ones that adding 95 takes to -128 to -35.
    const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(95));
    const __m128i printable = _mm_cmpgt_epi8(_mm_set1_epi8(-34), shifted);
    const __m128i escaped =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')),
                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('{')),
                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('}'))));
    return unsigned(_mm_movemask_epi8(_mm_andnot_si128(escaped, printable))) ^ 0xffffu;
}

// Whether the n bytes are at most 32 and all plain, in one or two loads of sixteen; when they
// are, they are also stored at to, which has room for 32 bytes. A string of fewer than sixteen is
// loaded with the bytes after it when they are on its page, and then stored with them: the room
// past it is the caller's to fill. Else it is loaded with the bytes before it on the page of its
// first byte. A load that stays on a page the string touches cannot fault, and the bytes
// around the string are masked out of the test. (The address checker would take them for
// reads outside the string: the loads are written here, not through a function of their own,
// so that it leaves them alone.)
__attribute__((no_sanitize_address)) inline bool copiedIfPlain(char* to, const char* characters,
                                                               uint32_t n) {
    using Unaligned = __m128i_u;
    if (n > 32)
        return false;
    if (n >= 16) {
        const __m128i head = *reinterpret_cast<const Unaligned*>(characters);
        const __m128i tail = *reinterpret_cast<const Unaligned*>(characters + n - 16);
        if ((notPlainBits(head) | notPlainBits(tail)) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), head);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 16), tail);
        return true;
    }
    if (n == 0)
        return true;
    const unsigned inString = (1u << n) - 1;
    if ((uintptr_t(characters) & 4095) <= 4096 - 16) {
        const __m128i bytes = *reinterpret_cast<const Unaligned*>(characters);
        if ((notPlainBits(bytes) & inString) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
        return true;
    }
    const __m128i ending = *reinterpret_cast<const Unaligned*>(characters + n - 16);
    if ((notPlainBits(ending) & (inString << (16 - n))) != 0)
        return false;
    copyPiece(to, characters, n);
    return true;
}
#else
// Without the vector moves every string takes the byte loop of the caller.
inline bool copiedIfPlain(char*, const char*, uint32_t) {
    return false;
}
#endif

// The two wrapping rules of a string's characters, as writing them byte by byte gives them:
// a quote or an escape goes on a new line where it would pass the line width, plain bytes in
// runs that fill each line.

// One form of width bytes at out, from the column; copied whole, at most three bytes past its
// width, which the next one overwrites. Answers where it ends.
inline char* putForm(char* out, int& column, const char* form, int width) {
    if (column + width > kTextLineWidth) {
        *out++ = '\n';
        column = 0;
    }
    memcpy(out, form, 4);
    column += width;
    return out + width;
}

// n plain bytes (at least one) at out, from the column. Answers where they end.
inline char* putPlainRun(char* out, int& column, const char* characters, uint32_t n) {
    for (uint32_t done = 0; done < n;) {
        if (column >= kTextLineWidth) {
            *out++ = '\n';
            column = 0;
        }
        const uint32_t room = uint32_t(kTextLineWidth - column);
        const uint32_t piece = n - done < room ? n - done : room;
        copyPiece(out, characters + done, piece);
        out += piece;
        column += int(piece);
        done += piece;
    }
    return out;
}

// Writes the characters of a string (no quotes) at out from the column, and answers where they
// end: each escape, and each run of plain bytes, by the rules above. For n bytes it writes at
// most mostBytesFor(n) bytes (foundation/yxtext_writer.cpp).
inline char* putCharacters(char* out, int& column, const unsigned char* bytes, uint32_t n) {
    // The column stays in a local: stores through out could alias the caller's.
    int col = column;
    for (uint32_t i = 0; i < n;) {
        const unsigned char byte = bytes[i];
        if (!kForms.plain(byte)) {
            out = putForm(out, col, kForms.text[byte], kForms.width[byte]);
            ++i;
            continue;
        }
        uint32_t run = 1;
        while (i + run < n && kForms.plain(bytes[i + run]))
            ++run;
        out = putPlainRun(out, col, reinterpret_cast<const char*>(bytes) + i, run);
        i += run;
    }
    column = col;
    return out;
}

// A quote's form, padded for putForm.
inline constexpr char kQuoteForm[4] = {'"'};

// A string between its quotes at out, from the column, wrapped by the rules above; a plain one
// (known to the caller) as one run, without looking for escapes. Answers where it ends; for a
// width below 100 it writes at most that many bytes and ten.
inline char* putWrappedShort(char* out, int& column, const unsigned char* bytes, uint32_t n,
                             bool plain) {
    out = putForm(out, column, kQuoteForm, 1);
    if (plain && n != 0)
        out = putPlainRun(out, column, reinterpret_cast<const char*>(bytes), n);
    else
        out = putCharacters(out, column, bytes, n);
    return putForm(out, column, kQuoteForm, 1);
}

}  // namespace yx_text_form
