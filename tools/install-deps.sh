#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build Tessavon and run every test.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    ca-certificates cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev \
    clang libclang-rt-14-dev llvm clang-format git \
    mingw-w64 wine64 wine xvfb xauth xdotool imagemagick xclip x11-utils zip unzip
