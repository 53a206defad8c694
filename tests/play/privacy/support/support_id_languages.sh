#!/bin/bash
# The help centre in every language: the caption of the player's id takes a line of its own, with the id on the next,
# rather than breaking where its words would not.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lib=$(cd "$(dirname "$0")/../../lib" && pwd)
while IFS='|' read -r language caption; do
    printf '%s\n' "locale $language" "include $lib/boot.drive" "tap settingsButton" "wait-view ui_settings_view" \
        "drag list 0 700" "frames 20" "tap supportButton" "wait-view ui_dialog_window_popup_view" "tap positiveButton" \
        "wait-state device.alert Permission" "answer-alert Allow" "wait-view ui_help_desk_popup_view" "check-view" \
        "expect-unbroken $caption" > "$work/check.drive"
    ./drive "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the player's id in the help centre in $language" >&2; exit 1; }
done <<'EOF'
en|Your player id:
de|Deine Spieler-ID:
es|Tu ID de jugador:
es-MX|Tu ID de jugador:
fr|Ton identifiant de joueur
id|ID pemainmu:
it|Il tuo ID giocatore:
ja|あなたのプレイヤーID：
ko|플레이어 ID:
nl|Je speler-ID:
pt-BR|Seu ID de jogador:
pt-PT|O seu ID de jogador:
ru|Твой ID игрока:
tr|Oyuncu kimliğin:
zh-CN|你的玩家ID：
zh-HK|你的玩家ID：
EOF
