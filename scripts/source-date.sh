# Sourced by the scripts that make what is released: every time written into a package or a
# binary is SOURCE_DATE_EPOCH, the time of the commit being built unless set already.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if ! SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null) ||
        [[ -z $SOURCE_DATE_EPOCH ]]; then
        # Outside git the build cannot be made again byte for byte unless the time is given.
        SOURCE_DATE_EPOCH=$(date +%s)
        echo "warning: no git history and no SOURCE_DATE_EPOCH: using the current time," \
            "so this build is not reproducible; set SOURCE_DATE_EPOCH to make it so" >&2
    fi
fi
export SOURCE_DATE_EPOCH
