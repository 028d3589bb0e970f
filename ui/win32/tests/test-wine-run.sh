#!/bin/sh
# cmake/wine-run.sh against a stand-in for wine that behaves as planned, one
# behaviour per start: only a start that ends within a second without any output
# runs once more; every other failure fails at once, with its status and output.
#   test-wine-run.sh <wine-run.sh>
set -u
runner=$1
unset SPORENIE_WINE_RERUNS  # the caller's list of reruns is for real tests
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The stand-in: its n-th start does the n-th word of $PLAN.
cat >"$work/bin/wine" <<'EOF'
#!/bin/sh
echo x >>"$CALLS"
n=$(wc -l <"$CALLS")
set -- $PLAN
shift $((n - 1))
case $1 in
  dead) exit 1 ;;
  dead0) exit 0 ;;
  pass) echo "[  PASSED  ] 1 test."; echo "from stderr" >&2; exit 0 ;;
  fail) echo "[  FAILED  ] 1 test."; exit 1 ;;
  stderr) echo "err:module:import_dll Library not found" >&2; exit 53 ;;
  slow) sleep 1.3; exit 1 ;;
esac
EOF
chmod +x "$work/bin/wine"

failures=0
# check <name> <plan> <status> <starts> <stdout> <reruns>
check() {
  name=$1 plan=$2 want_status=$3 want_starts=$4 want_out=$5 want_reruns=$6
  : >"$work/calls"
  : >"$work/reruns"
  PATH="$work/bin:$PATH" PLAN=$plan CALLS="$work/calls" SPORENIE_WINE_RERUNS="$work/reruns" \
    sh "$runner" test.exe --gtest_list_tests >"$work/out" 2>"$work/err"
  status=$?
  starts=$(wc -l <"$work/calls")
  reruns=$(wc -l <"$work/reruns")
  said=$(grep -c "running it once more" "$work/err")
  out=$(cat "$work/out")
  if [ "$status" != "$want_status" ] || [ "$starts" != "$want_starts" ] || [ "$out" != "$want_out" ] ||
     [ "$reruns" != "$want_reruns" ] || [ "$said" != "$want_reruns" ]; then
    echo "FAIL $name: status $status (want $want_status), starts $starts (want $want_starts)," \
         "reruns $reruns, said $said (want $want_reruns), output [$out] (want [$want_out])"
    cat "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

export WINEPREFIX="$work/prefix"
check passes_once_with_its_output pass 0 1 "[  PASSED  ] 1 test." 0
check a_start_death_runs_once_more "dead pass" 0 2 "[  PASSED  ] 1 test." 1
check a_silent_start_with_status_0_runs_once_more "dead0 pass" 0 2 "[  PASSED  ] 1 test." 1
check a_second_start_death_fails "dead dead0" 1 2 "" 1
check a_failed_test_fails_at_once "fail pass" 1 1 "[  FAILED  ] 1 test." 0
check a_failure_told_on_stderr_fails_at_once "stderr pass" 53 1 "" 0
check a_silent_failure_after_a_second_fails_at_once "slow pass" 1 1 "" 0

# The rerun is said on stderr; stderr passes through as it came.
: >"$work/calls"
PATH="$work/bin:$PATH" PLAN="dead pass" CALLS="$work/calls" sh "$runner" test.exe >/dev/null 2>"$work/err"
grep -q "^wine-run.sh: test.exe ended after [0-9]* ms with status 1 and no output.*running it once more$" "$work/err" &&
  grep -qx "from stderr" "$work/err" || { echo "FAIL: no rerun line, or stderr lost:"; cat "$work/err"; failures=$((failures + 1)); }

# Without a prefix of the caller's it starts nothing (no ~/.wine).
: >"$work/calls"
(unset WINEPREFIX; PATH="$work/bin:$PATH" PLAN=pass CALLS="$work/calls" sh "$runner" test.exe >/dev/null 2>&1)
status=$?
[ "$status" -ne 0 ] && [ ! -s "$work/calls" ] || { echo "FAIL: ran without WINEPREFIX"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || exit 1
echo "All wine-run.sh cases passed."
