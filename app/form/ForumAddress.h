#pragma once

#include <string>
#include <string_view>

// The forum link is a build setting: the CMake cache variables VEXMORA_FORUM_ADDRESS and
// VEXMORA_FORUM_INVITATION.
inline constexpr std::string_view ForumAddress = VEXMORA_FORUM_ADDRESS;
inline constexpr std::string_view ForumInvitation = VEXMORA_FORUM_INVITATION;
// Label2's one line: the invitation, a blank and the address.
inline constexpr std::string_view ForumCaption = VEXMORA_FORUM_INVITATION " " VEXMORA_FORUM_ADDRESS;

// The address as the shell is given it: blanks and double quotes, which are altered on the way to the
// browser, the other characters that may not stand in an address and bytes outside printable ASCII are
// percent-encoded; everything else is kept.
std::string ShellUrl(std::string_view address);
