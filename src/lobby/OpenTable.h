#pragma once

#include <atomic>
#include <cstdint>

// The room and board of the table a game has open, recorded on the reading thread
// when the join reply is read, so that every later event of that connection is
// tested against the join that came before it, whatever the main thread has
// done meanwhile. Events naming another table are dropped.
class OpenTable {
public:
    void joined(int8_t roomId, int8_t boardId);
    // Compared as the same 8-bit values; false before the first join.
    bool isOpen(int8_t roomId, int8_t boardId) const;

private:
    // Bit 16 marks that a table was joined; room in bits 8-15, board in 0-7.
    std::atomic<uint32_t> m_table { 0 };
};
