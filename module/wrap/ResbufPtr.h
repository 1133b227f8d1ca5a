// Ownership of a chain of the host's result buffers: `ResbufPtr pFilter(acutBuildList(...));`
#pragma once

#include <host/ResultBuffer.h>

#include <memory>

struct ResbufReleaser {
    void operator()(resbuf* pChain) const { acutRelRb(pChain); }
};

using ResbufPtr = std::unique_ptr<resbuf, ResbufReleaser>;
