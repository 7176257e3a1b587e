# Read by cpack before it writes a package: every time stamp in the package
# (file times, archive headers) becomes SOURCE_DATE_EPOCH, taken from the last
# commit when the caller has not set it, so two packagings of one commit give
# the same bytes. Outside a git checkout it is the release date.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_KZ_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE kz_epoch
                  RESULT_VARIABLE kz_git OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT kz_git EQUAL 0 OR NOT kz_epoch MATCHES "^[0-9]+$")
    set(kz_epoch 1797854400)  # 21 December 2026 12:00 UTC, as in the changelog
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${kz_epoch})
endif()
