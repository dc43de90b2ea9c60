# Pointer and keyboard input, the engine pointer, animators and layer effects, all on the
# scripted window system (no display needed).
frondel_add_test(engine_input_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PointerInputTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/KeyboardInputTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/EnginePointerTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AnimatorTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LayerEffectsTest.cpp
    LIBS engine)
