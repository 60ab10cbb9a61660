#!/usr/bin/env bash
# Runs a test in a mount namespace of its own, where it may mount over system files without the
# rest of the machine seeing it. Only root can make one that the session bus still accepts.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can give a test a private mount namespace"
    exit 77
fi
exec unshare --mount --propagation private "$@"
