/*
 * Asks the current platform's host, so a platform must exist by then.
 */
#include "platform/BuildData.h"

#include "platform/Host.h"
#include "platform/Platform.h"

std::string BuildData::version() {
    return platform().host().version();
}
