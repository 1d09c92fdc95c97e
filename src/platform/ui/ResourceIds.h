#pragma once
// Ids of the pictures compiled into the program. The resource script includes this file too, so the ids
// are plain macros.

// The program icon; its 16 x 16 picture is the product emblem at the bar's right end.
#define VANDREL_ICON_PROGRAM 1
// The stored pictures of the launch popup, 32 x 32.
#define VANDREL_ICON_HTML 101
#define VANDREL_ICON_GOOGLE 102
#define VANDREL_ICON_YAHOO 103
#define VANDREL_ICON_NEW 104
// The manager panel's pictures: 32 x 32 icons of the shortcut list, 21 x 21 browse buttons, and the
// 152 x 32 bitmaps of the help button, plain and hovered, with their 150 % and 200 % renderings.
#define VANDREL_ICON_NOT_EXIST 105
#define VANDREL_ICON_BROWSE_FILE 106
#define VANDREL_ICON_BROWSE_FOLDER 107
#define VANDREL_BITMAP_HELP 201
#define VANDREL_BITMAP_HELP_HOVER 202
#define VANDREL_BITMAP_HELP_150 203
#define VANDREL_BITMAP_HELP_HOVER_150 204
#define VANDREL_BITMAP_HELP_200 205
#define VANDREL_BITMAP_HELP_HOVER_200 206
