/*
 * Takes the smallest memory figure the system reports, starting from the largest size_t, and
 * returns a quarter of it.
 */
#include "cli/TextLimit.h"

#include <algorithm>
#include <limits>

#if __has_include(<sys/resource.h>) && __has_include(<unistd.h>)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace cli {

std::size_t longestText() {
    std::size_t memory = std::numeric_limits<std::size_t>::max();
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a figure it cannot tell, which the casts would make huge.
    if (pages > 0 && pageBytes > 0) {
        memory = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageBytes);
    }
#endif
#if defined(RLIMIT_AS) && defined(RLIMIT_DATA)
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        // The soft limit is the enforced one: 2 GiB on an 8 GiB machine gives 512 MiB.
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
            memory = std::min(memory, static_cast<std::size_t>(limit.rlim_cur));
        }
    }
#endif
    return memory / 4;
}

}  // namespace cli
