# Shared by tools/start and tools/test. Sourced, not run.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages_of() {  # packages_of GROUP...: the packages listed for those groups
  local group
  for group in "$@"; do
    sed -n "s/^$group:[[:space:]]*//p" "$repo/tools/packages"
  done | tr -s ' \n' ' '
}

install_groups() {
  # shellcheck disable=SC2046
  bash "$repo/tools/install-packages" $(packages_of "$@")
}

jobs=$(nproc 2>/dev/null || echo 2)
