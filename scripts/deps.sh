# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by run.sh and test.sh.

flavinka_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl1-mesa-dev libjpeg-dev
  # Qt's own dialogs and menus in Czech; the desktop folder, where the dialogs start
  qt6-translations-l10n xdg-user-dirs
  fonts-liberation fonts-comic-neue
  xvfb xauth imagemagick poppler-utils desktop-file-utils
  clang libclang-rt-14-dev
)

# The school's file server of the tests (scripts/share.sh): ./test.sh asks for them too.
flavinka_share_packages=(samba smbnetfs)

# install_deps [share]
install_deps() {
  local wanted=("${flavinka_packages[@]}")
  [ "${1:-}" = share ] && wanted+=("${flavinka_share_packages[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # Samba's packages would start the system's own file server, on the port the tests' server
  # needs: no service starts while they are installed.
  local no_services=""
  if [ "${1:-}" = share ] && [ ! -e /usr/sbin/policy-rc.d ]; then
    no_services=/usr/sbin/policy-rc.d
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$no_services" >/dev/null
    $sudo chmod +x "$no_services"
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  local status=$?
  [ -n "$no_services" ] && $sudo rm -f "$no_services"
  return $status
}
