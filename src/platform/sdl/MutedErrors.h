#pragma once

#include <fcntl.h>
#include <unistd.h>

// Silences standard error while it lives. System libraries complain there at length about every device
// that they try in vain, and the log is to say it in one line.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};
