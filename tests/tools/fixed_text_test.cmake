# The fixed texts CMake fills into the desktop entry and the metadata, read from made-up lists.
#   cmake -DMODULE=cmake/fixed-texts.cmake -DWORK=FOLDER -P fixed_text_test.cmake
# Run with -DLIST=FILE -DNAME=NAME as well, it prints that one text as [text].
include(${MODULE})
if(DEFINED LIST)
    vesmarot_fixed_text(${LIST} ${NAME} text)
    message("[${text}]")
    return()
endif()

set(work ${WORK}/fixed_text_test)
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/texts.h [=[
#define TEXTS(X) \
    X(kNote, "Chú ý:") \
    X(kNoteBody, "Tác giả không chịu trách nhiệm") \
    /* A comment between two texts. */ \
    X(kTwoLines, \
      "Chọn phương án bố trí cốt thép " \
      "cho một tiết diện.") \
    X(kBrackets, "Diện tích (cm²), tối đa") \
    X(kMacro, SOME_MACRO)
]=])
set(failed FALSE)
# NAME, then what must be printed: the text in brackets, or a word of the error.
foreach(case
        "kNote|[Chú ý:]"
        "kNoteBody|[Tác giả không chịu trách nhiệm]"
        "kTwoLines|[Chọn phương án bố trí cốt thép cho một tiết diện.]"
        "kBrackets|[Diện tích (cm²), tối đa]"
        "kMissing|has no fixed text named kMissing"
        "kMacro|is not plain string literals")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} -DLIST=${work}/texts.h -DNAME=${name}
            -P ${CMAKE_CURRENT_LIST_FILE}
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    # CMake wraps an error's lines by its length.
    string(REGEX REPLACE "[ \n]+" " " out "${out}")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message("FAIL ${name}: expected ${expected}, got: ${out}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "fixed texts: some cases failed")
endif()
