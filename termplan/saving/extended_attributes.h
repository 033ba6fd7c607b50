// Giving a file made to stand in for another exactly the other's extended
// attributes, its access control list among them.
#ifndef TERMPLAN_SAVING_EXTENDED_ATTRIBUTES_H_
#define TERMPLAN_SAVING_EXTENDED_ATTRIBUTES_H_

#include <string>
#include <system_error>

namespace termplan {

// The POSIX access control list, an extended attribute of the system's, whose
// mask the group's permission bits show.
inline constexpr char kAccessAcl[] = "system.posix_acl_access";
// A folder's default access control list, which each file made in it gets.
inline constexpr char kDefaultAcl[] = "system.posix_acl_default";

// Makes the extended attributes of the file open at `to` exactly those of
// the file open at `from`: removes each one `to` has and `from` has not (a
// folder's default access control list, say, which a new file gets) and sets
// each one `from` has, but security.capability, which writing a file clears,
// as it does the set-user-ID bit. No error, or why one of them could not be
// listed, read, removed or set, where the files may be left between the two.
std::error_code copyAttributes(int from, int to);

// Whether the folder `path` names holds a default access control list.
bool holdsDefaultAcl(const std::string& path);

}  // namespace termplan

#endif  // TERMPLAN_SAVING_EXTENDED_ATTRIBUTES_H_
