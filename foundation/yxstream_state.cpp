/*
 * Maps state bits to and from the wrapped standard stream; clear replaces the whole state, so
 * addState reads it first and writes back the union.
 */
#include "foundation/yxstream.h"

int YxStdStreamState::rdstate() const {
    int state = 0;
    if (stream_->eof())
        state |= eofBit;
    // Tested by mask because fail() is also true for badbit.
    if (stream_->rdstate() & std::ios::failbit)
        state |= failBit;
    if (stream_->bad())
        state |= badBit;
    return state;
}

void YxStdStreamState::clear(int state) {
    std::ios::iostate bits = std::ios::goodbit;
    if (state & eofBit)
        bits |= std::ios::eofbit;
    if (state & failBit)
        bits |= std::ios::failbit;
    if (state & badBit)
        bits |= std::ios::badbit;
    stream_->clear(bits);
}

void YxStdStreamState::addState(int state) {
    clear(rdstate() | state);
}
