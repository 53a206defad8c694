#!/bin/bash
# The menu's rails in every language that the game offers, on the phone's screen: menu_rails.sh with "languages".
exec bash "$(dirname "$0")/../menu_rails.sh" languages
