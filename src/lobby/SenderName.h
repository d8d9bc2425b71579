#pragma once

#include <string>

// Sender names of messages and friend requests are kept in lower case, so that
// one sender's entries match whatever case the server wrote. Vietnamese letters
// with their marks are lowered too.
std::string senderName(const std::string& name);
