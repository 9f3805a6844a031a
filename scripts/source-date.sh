# Sourced by the scripts that make what is released: every time written into a package or a
# binary is SOURCE_DATE_EPOCH, the time of the commit being built unless set already. Outside git,
# with no time given, a release (source_date_required=1 before sourcing) stops; a build for
# testing goes on with the current time and says that it cannot be made again byte for byte.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if ! SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null) ||
        [[ -z $SOURCE_DATE_EPOCH ]]; then
        if [[ -n ${source_date_required:-} ]]; then
            echo "FAIL: no git history to take the release's time from: set SOURCE_DATE_EPOCH" \
                "(seconds since 1970) to the time the source was made, then run again" >&2
            exit 1
        fi
        SOURCE_DATE_EPOCH=$(date +%s)
        echo "warning: no git history and no SOURCE_DATE_EPOCH: using the current time," \
            "so this build is not reproducible; set SOURCE_DATE_EPOCH to make it so" >&2
    fi
fi
export SOURCE_DATE_EPOCH
