# The program's fixed texts for the files CMake fills in (the desktop entry, the AppStream
# metadata), read from the one list the engine keeps (engine/texts.h):
#   vesmarot_fixed_text(LIST NAME VAR)  sets VAR to the text X(NAME, ...) gives in the file LIST,
#                                       its string literals joined as the compiler joins them
function(vesmarot_fixed_text list name out)
    file(READ ${list} texts)
    string(FIND "${texts}" "X(${name}," at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${list} has no fixed text named ${name}")
    endif()
    string(LENGTH "X(${name}," skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${texts}" ${at} -1 rest)
    set(text "")
    set(found FALSE)
    # Literals one after another, across the list's continued lines.
    while(rest MATCHES "^[ \t\r\n\\\\]*\"([^\"\\\\]*)\"(.*)$")
        string(APPEND text "${CMAKE_MATCH_1}")
        set(rest "${CMAKE_MATCH_2}")
        set(found TRUE)
    endwhile()
    if(NOT found OR NOT rest MATCHES "^[ \t\r\n\\\\]*\\)")
        message(FATAL_ERROR "The fixed text ${name} in ${list} is not plain string literals")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
