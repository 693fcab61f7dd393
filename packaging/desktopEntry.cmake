# Writes the menu entry of the installed program, run by `cmake --install` (install(CODE) in
# this folder's CMakeLists.txt) with SNOWBOUND_ENTRY_IN (the template) and SNOWBOUND_ENTRY_OUT
# (where the entry goes) set, and CMAKE_INSTALL_PREFIX the prefix installed to.
#
# The program's path is written as the desktop entry specification asks, whatever the prefix
# holds (spaces, quotes, dollars, backslashes, percent signs, line breaks):
#   Exec=     one argument in double quotes, with " ` $ \ escaped by a backslash inside them and
#             % written %%; then, as for every string value, \ written \\ and the line breaks
#             and tabs \n \r \t.
#   TryExec=  a plain string value: only the escapes of every string value, and a leading space
#             as \s.
set(program "${CMAKE_INSTALL_PREFIX}/bin/snowbound")

# The escapes of every string value of a desktop entry.
function(desktopStringValue out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
desktopStringValue(SNOWBOUND_EXEC "\"${quoted}\"")
desktopStringValue(SNOWBOUND_TRY_EXEC "${program}")
if(SNOWBOUND_TRY_EXEC MATCHES "^ ")
  string(REGEX REPLACE "^ " "\\\\s" SNOWBOUND_TRY_EXEC "${SNOWBOUND_TRY_EXEC}")
endif()

configure_file("${SNOWBOUND_ENTRY_IN}" "${SNOWBOUND_ENTRY_OUT}" @ONLY)
message(STATUS "Installing: ${SNOWBOUND_ENTRY_OUT}")
