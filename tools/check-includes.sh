#!/usr/bin/env bash
# Fails when a file in the folders includes a header of a layer that it may not use.
#   check-includes.sh "ALLOWED FOLDERS" FOLDER...      (run in src/)
set -u
allowed=${1// /|}
shift

wrong=$(grep -rsnE '^#include "' "$@" | grep -vE "#include \"($allowed)/"
        grep -rsnE '^#include <SDL' "$@" | grep -v '^engine/backend/')
if [ -n "$wrong" ]; then
    printf 'These includes cross a layer boundary:\n%s\n' "$wrong" >&2
    exit 1
fi
