# tavolin_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>]
#                  [LABELS <labels...>] [GUI] [XTRAY])
# Builds a GoogleTest program with our main (QApplication with GUI,
# QCoreApplication otherwise) and the test support library, and registers it
# with CTest. XTRAY (implies GUI) runs the program on a private Xvfb display
# with a tray host, through xcb instead of offscreen; see x_display.h.
# The label "audio" marks a test that plays on a private sound server; it is
# registered twice, the second time as <name>_on_pipewire with the label
# "pipewire".
# The label "timing" marks a test that reads the real clock against a bound;
# it runs alone (RUN_SERIAL), so that no other test competes for the CPU.
# The label "threaded" marks the tests whose threads ThreadSanitizer checks
# (`make tsan`); the target threaded_tests builds just those. "soak" marks a
# long run of the schedule, "browser" a test that drives Chromium.
# `make check` leaves out "pipewire", "browser", "soak" and "timing"; `make
# test` runs them all.
# The tests labelled "audio", on the real clock, and every program they
# start, run with the program's waits shortened (TAVOLIN_TIMINGS=short,
# audio/timings.h); the others step an injected clock.
add_custom_target(threaded_tests)

function(tavolin_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "GUI;XTRAY" "NAME" "SOURCES;LIBS;LABELS")
    if(NOT arg_NAME OR NOT arg_SOURCES)
        message(FATAL_ERROR "tavolin_add_test needs NAME and SOURCES")
    endif()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tavolin_add_test: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()

    set(platform "QT_QPA_PLATFORM=offscreen;")
    if(arg_XTRAY)
        set(main tavolin_x_test_main)
        # The program picks its platform and display itself.
        set(platform "")
    elseif(arg_GUI)
        set(main tavolin_gui_test_main)
    else()
        set(main tavolin_test_main)
    endif()

    set(timings "")
    if("audio" IN_LIST arg_LABELS)
        set(timings "TAVOLIN_TIMINGS=short;")
    endif()

    add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE ${main} tavolin_test_support tavolin_options ${arg_LIBS})
    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
    if("threaded" IN_LIST arg_LABELS)
        add_dependencies(threaded_tests ${arg_NAME})
    endif()
    set_tests_properties(${arg_NAME} PROPERTIES
        LABELS "${arg_LABELS}"
        ENVIRONMENT "${platform}${timings}LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
        TIMEOUT 300)
    if("timing" IN_LIST arg_LABELS)
        set_tests_properties(${arg_NAME} PROPERTIES RUN_SERIAL TRUE)
    endif()
    # The tests labelled "audio" run on a private PulseAudio server, and once
    # more, labelled "pipewire", on PipeWire as Debian 12's desktops run it.
    if("audio" IN_LIST arg_LABELS)
        add_test(NAME ${arg_NAME}_on_pipewire COMMAND ${arg_NAME})
        set_tests_properties(${arg_NAME}_on_pipewire PROPERTIES
            LABELS "pipewire"
            ENVIRONMENT "${platform}TAVOLIN_TEST_SOUND_SERVER=pipewire;TAVOLIN_TIMINGS=short;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
            TIMEOUT 300)
    endif()
endfunction()
