# Fetching Debian's source packages; sourced by the library build scripts, which set $work.

# fetch PACKAGE: unpacks it under $work/src. apt-get source takes the newest version the index
# lists; a mirror may lack that one (a security update), so older listed versions are tried.
fetch() {
  local pkg=$1 version
  (cd "$work/src" && apt-get source -qq "$pkg" >/dev/null 2>&1) && return 0
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -ruV); do
    (cd "$work/src" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) && return 0
  done
  echo "Cannot fetch the Debian source package $pkg" >&2
  return 1
}

# srcdir PACKAGE: where fetch unpacked it.
srcdir() {
  find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1
}
