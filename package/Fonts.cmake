# The faces the windows are drawn in, each with the Debian package that gives it: the Japanese Gothic of every text,
# and the script face of the titles. The package depends on these alone (one of each list), and test_translation
# lays every window out in each of them: Noto Sans CJK JP, for one, sets the rules' lines and the guide too wide.
set(KAZURA_GOTHIC_FONTS "fonts-ipafont-gothic=IPAPGothic")
set(KAZURA_SCRIPT_FONTS "fonts-urw-base35=Z003" "fonts-texgyre=TeX Gyre Chorus")
