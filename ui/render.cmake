add_library(pelm_ui_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/shadow_label.cpp
)
target_link_libraries(pelm_ui_render PUBLIC pelm_game Qt6::Widgets)
