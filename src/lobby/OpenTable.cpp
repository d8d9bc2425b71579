/*
 * Keeps room and board in one atomic word, so a reader never sees half a join.
 */
#include "lobby/OpenTable.h"

namespace {

constexpr uint32_t kJoined = 1u << 16;

uint32_t pack(int8_t roomId, int8_t boardId)
{
    // The uint8_t casts stop sign extension: room -1 and board 2 give 0x1FF02.
    return kJoined | (static_cast<uint32_t>(static_cast<uint8_t>(roomId)) << 8) | static_cast<uint8_t>(boardId);
}

} // namespace

void OpenTable::joined(int8_t roomId, int8_t boardId) { m_table.store(pack(roomId, boardId)); }

bool OpenTable::isOpen(int8_t roomId, int8_t boardId) const { return m_table.load() == pack(roomId, boardId); }
