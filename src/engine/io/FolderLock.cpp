#include "engine/io/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Tumbo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Close-on-exec, or a helper program started later would keep the folder after the game is gone.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    heldElsewhere = errno == EWOULDBLOCK;
    if (!heldElsewhere)
        Log::Warning("The data folder {} cannot be locked ({}), so nothing keeps a second copy of the game from it.",
                     folder.string(), std::generic_category().message(errno));
}

FolderLock::~FolderLock() {
    // Closing alone lets go: an explicit unlock would also free the folder for a child process forked with it.
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace Tumbo
