verdalis_fuzzer(settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsFuzzTarget.cpp DEPS verdalis_app)
