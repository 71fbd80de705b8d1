#!/bin/sh
# make lint: clang-tidy (.clang-tidy) over every source of src/ and tools/,
# and clang-format (.clang-format) over the lines changed since a base
# commit, so that the code keeps its form without a reformatting of
# everything. Usage: tools/lint.sh BUILD_DIR JOBS BASE
set -u
build=$1 jobs=$2 base=$3
cd "$(dirname "$0")/.."
status=0

echo "== clang-tidy"
git ls-files 'src/*.cpp' 'tools/*.cpp' |
  xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null || status=1

echo "== clang-format on the lines changed since $base"
if changes=$(git clang-format --diff --extensions cpp,h "$(git merge-base "$base" HEAD)" -- src tools tests fuzz bench); then
  case "$changes" in
    ""|*"no modified files to format"*|*"clang-format did not modify any files"*) ;;
    *) printf '%s\n' "$changes"; status=1 ;;
  esac
else
  status=1
fi

[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
