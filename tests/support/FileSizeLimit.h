#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

namespace scrap {

/// Runs `body` while no file of the process can grow past `bytes`, as on a disk that is full.
template <class Body>
void WithFilesUnder(rlim_t bytes, Body&& body) {
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit small{bytes, roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    body();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);
    std::clearerr(stderr);
}

}  // namespace scrap
