# Debian's own source packages of the release this machine runs, fetched with
# apt-get source, for the scripts that build libraries from them. Sourced, with
# these set: tool (the script's name, for its messages), source_entry (the name
# of the apt sources file made when apt has no deb-src entry), sources (where
# the trees are unpacked), logs (where apt's output goes) and as_root (sudo, or
# nothing as root).

# A deb-src entry for each deb entry of this release, unless some deb-src entry exists.
ensureSourceEntries() {
  local codename lists=() sources_files=()
  shopt -s nullglob
  lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  sources_files=(/etc/apt/sources.list.d/*.sources)
  shopt -u nullglob
  local existing=()
  for file in "${lists[@]}" "${sources_files[@]}"; do [ -f "$file" ] && existing+=("$file"); done
  if [ ${#existing[@]} -gt 0 ] &&
    grep -qE '^[[:space:]]*deb-src[[:space:]]|^Types:.*\bdeb-src\b' "${existing[@]}"; then
    return 0
  fi
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [ -z "$codename" ]; then
    echo "$tool: /etc/os-release names no release (VERSION_CODENAME)" >&2
    exit 1
  fi
  local deb822="" oneline=""
  if [ ${#sources_files[@]} -gt 0 ]; then
    # deb822 stanzas: each enabled deb stanza with a suite of the release gives a
    # deb-src stanza of the same URIs, those suites, components and key.
    deb822=$(awk -v codename="$codename" '
      function flush(   n, i, kept, s) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no" && uris != "") {
          n = split(suites, s, /[ \t]+/)
          kept = ""
          for (i = 1; i <= n; i++)
            if (s[i] == codename || index(s[i], codename "-") == 1) kept = kept (kept == "" ? "" : " ") s[i]
          if (kept != "") {
            printf "Types: deb-src\nURIs: %s\nSuites: %s\n", uris, kept
            if (components != "") printf "Components: %s\n", components
            if (signed != "") printf "%s\n", signed
            print ""
          }
        }
        types = uris = suites = components = signed = enabled = field = ""
      }
      FNR == 1 { flush() }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (field == "signed-by") signed = signed "\n" $0; next }
      {
        colon = index($0, ":"); field = tolower(substr($0, 1, colon - 1))
        value = substr($0, colon + 1); gsub(/^[ \t]+|[ \t]+$/, "", value)
        if (field == "types") types = value
        else if (field == "uris") uris = value
        else if (field == "suites") suites = value
        else if (field == "components") components = value
        else if (field == "enabled") enabled = value
        else if (field == "signed-by") signed = "Signed-By: " value
      }
      END { flush() }' "${sources_files[@]}")
  fi
  local one_line_files=()
  for file in "${lists[@]}"; do [ -f "$file" ] && one_line_files+=("$file"); done
  if [ ${#one_line_files[@]} -gt 0 ]; then
    # One-line entries: "deb [options] URI SUITE COMPONENT..." of the release.
    oneline=$(awk -v codename="$codename" '
      $1 == "deb" {
        i = 2
        if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        suite = $(i + 1)
        if (suite == codename || index(suite, codename "-") == 1) { $1 = "deb-src"; print }
      }' "${one_line_files[@]}")
  fi
  if [ -z "$deb822$oneline" ]; then
    echo "$tool: no deb entry for $codename in /etc/apt to make a deb-src entry from" >&2
    exit 1
  fi
  local header="# Debian's source packages, for scripts/$tool: the same
# archives as this machine's deb entries of $codename."
  if [ -n "$deb822" ]; then
    printf '%s\n\n%s\n' "$header" "$deb822" |
      "${as_root[@]}" tee /etc/apt/sources.list.d/$source_entry.sources >/dev/null
    echo "$tool: wrote /etc/apt/sources.list.d/$source_entry.sources"
  fi
  if [ -n "$oneline" ]; then
    printf '%s\n%s\n' "$header" "$oneline" |
      "${as_root[@]}" tee /etc/apt/sources.list.d/$source_entry.list >/dev/null
    echo "$tool: wrote /etc/apt/sources.list.d/$source_entry.list"
  fi
}

# The source package that builds a binary package, as apt's lists of sources say.
# Nothing while the lists hold no sources.
sourcePackage() {
  local stanzas
  stanzas=$(apt-cache showsrc "$1" 2>/dev/null) || true
  awk '/^Package:/ { print $2; exit }' <<<"$stanzas"
}

# The unpacked tree of a source package in $sources, or nothing.
unpacked() {
  local trees=()
  shopt -s nullglob
  trees=("$sources/$1"-*/debian/changelog)
  shopt -u nullglob
  if [ ${#trees[@]} -gt 1 ]; then
    echo "$tool: more than one source tree of $1 in $sources" >&2
    exit 1
  fi
  [ ${#trees[@]} -eq 0 ] || echo "${trees[0]%/debian/changelog}"
}

updated=false
updateOnce() {
  $updated && return 0
  ensureSourceEntries
  echo "$tool: apt-get update"
  "${as_root[@]}" apt-get update -q >"$logs/apt-get-update.log" 2>&1 || {
    tail -n 20 "$logs/apt-get-update.log" >&2
    exit 1
  }
  updated=true
}

# Sets package to the source package of a binary one and tree to its unpacked
# source, fetched (after apt-get update) when it is not there yet.
sourceTree() {
  local binary=$1
  package=$(sourcePackage "$binary")
  tree=""
  [ -z "$package" ] || tree=$(unpacked "$package")
  [ -n "$tree" ] && return 0
  updateOnce
  package=$(sourcePackage "$binary")
  if [ -z "$package" ]; then
    echo "$tool: apt knows no source package of $binary" >&2
    exit 1
  fi
  tree=$(unpacked "$package")
  [ -n "$tree" ] && return 0
  echo "$tool: apt-get source $package"
  (cd "$sources" && apt-get source -q "$package") >"$logs/$package-source.log" 2>&1 || {
    tail -n 20 "$logs/$package-source.log" >&2
    exit 1
  }
  tree=$(unpacked "$package")
  if [ -z "$tree" ]; then
    echo "$tool: apt-get source $package unpacked no tree in $sources" >&2
    exit 1
  fi
}

