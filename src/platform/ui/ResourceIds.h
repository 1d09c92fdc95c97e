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
