# The Debian packages that the scripts need, and the function that installs the missing ones.
# Sourced by the other scripts.

linux_packages=(g++ cmake ninja-build pkg-config libx11-dev libxrandr-dev libxft-dev fonts-wqy-microhei)
windows_packages=(g++-mingw-w64-x86-64-posix)
wine_packages=(wine wine64)
desktop_packages=(xvfb openbox xdotool)

need_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian or Ubuntu. Going on, provided that you have the likes of: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  # One unreachable source fails the update, though the others may have all that we need.
  "${apt[@]}" update || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}
