<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Шарики (Pelm Balls)&lt;/h3&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Головоломка с падающими столбиками: складывайте ряды из трёх и больше шариков одного цвета по горизонтали, вертикали и диагонали.&lt;/p&gt;&lt;p&gt;Свободная программа: её можно использовать, изменять и распространять на условиях лицензии MIT.&lt;/p&gt;&lt;p&gt;Библиотеки:&lt;br&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pelm Balls&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A puzzle of falling columns: line up three or more balls of one colour horizontally, vertically or diagonally.&lt;/p&gt;&lt;p&gt;Free software: you may use, change and share it under the terms of the MIT licence.&lt;/p&gt;&lt;p&gt;Libraries:&lt;br&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ChromeCaptions</name>
    <message>
        <source>Шарики</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Рекорд</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Бомбы</source>
        <translation>Bombs</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>фигура</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>Pelm Balls</source>
        <translation>Pelm Balls</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Грязь</source>
        <translation>Junk</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [--help | --version | --demo | ФАЙЛ]</source>
        <translation>Usage: %1 [--help | --version | --demo | FILE]</translation>
    </message>
    <message>
        <source>Шарики: столбики из трёх шариков падают в колодец; три шарика одного цвета или</source>
        <translation>Pelm Balls: columns of three balls fall into the well; line up three or more</translation>
    </message>
    <message>
        <source>больше в ряд, в столбец или по диагонали исчезают.</source>
        <translation>of one colour in a row, a column or a diagonal to clear them.</translation>
    </message>
    <message>
        <source>  -h, --help      показать эту справку и выйти</source>
        <translation>  -h, --help      show this help and exit</translation>
    </message>
    <message>
        <source>  -v, --version   показать версию и выйти</source>
        <translation>  -v, --version   show the version and exit</translation>
    </message>
    <message>
        <source>  --              дальше только имя файла, даже если оно начинается с &apos;-&apos;</source>
        <translation>  --              what follows is a file name, even one that starts with &apos;-&apos;</translation>
    </message>
    <message>
        <source>  ФАЙЛ            открыть сохранённую игру («Сохранить как...») или повтор</source>
        <translation>  FILE            open a saved game (&quot;Save as&quot;, &quot;Сохранить как...&quot;) or a replay</translation>
    </message>
    <message>
        <source>  --demo          начать с игры компьютера; любая клавиша возвращает к своей</source>
        <translation>  --demo          start with the computer&apos;s game; any key returns to yours</translation>
    </message>
    <message>
        <source>  --verify-replay ПОВТОР  проиграть повтор без окна и вывести его счёт, уровень</source>
        <translation>  --verify-replay REPLAY  play a replay with no window and print its score, level</translation>
    </message>
    <message>
        <source>                  и число столбиков; выход 0, если он доигран до конца</source>
        <translation>                  and number of columns; exit 0 when it ran to its end</translation>
    </message>
    <message>
        <source>Стандартные параметры Qt тоже принимаются: -platform ИМЯ, -style СТИЛЬ,</source>
        <translation>Qt&apos;s standard options are taken too: -platform NAME, -style STYLE,</translation>
    </message>
    <message>
        <source>-qwindowgeometry ШxВ+X+Y, -reverse и другие.</source>
        <translation>-qwindowgeometry WxH+X+Y, -reverse and the others.</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра хранятся рядом с программой, если там</source>
        <translation>The records, the options and the saved game are kept beside the program when</translation>
    </message>
    <message>
        <source>лежат её данные; иначе записи и игра — в</source>
        <translation>its data lies there; else the records and the game in</translation>
    </message>
    <message>
        <source>$XDG_DATA_HOME/pelm-balls (~/.local/share/pelm-balls), настройки — в</source>
        <translation>$XDG_DATA_HOME/pelm-balls (~/.local/share/pelm-balls), the options in</translation>
    </message>
    <message>
        <source>$XDG_CONFIG_HOME/pelm-balls (~/.config/pelm-balls). Подробнее: man 6 pelm-balls.</source>
        <translation>$XDG_CONFIG_HOME/pelm-balls (~/.config/pelm-balls). See pelm-balls(6).</translation>
    </message>
</context>
<context>
    <name>FieldPainter</name>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;p&gt;Справка не найдена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Help not found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Как играть в Шарики</source>
        <translation>How to play Pelm Balls</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the name of the language of this translation, in that language</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Looks</name>
    <message>
        <source>Первый</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Второй</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Третий</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Основной</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Ночной</source>
        <translation>Night</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Нет сохранённой игры</source>
        <translation>No saved game</translation>
    </message>
    <message>
        <source>Повтора последней игры ещё нет</source>
        <translation>There is no replay of the last game yet</translation>
    </message>
    <message>
        <source>Это не повтор игры</source>
        <translation>This is not a game replay</translation>
    </message>
    <message>
        <source>Повтор записан более новой версией игры</source>
        <translation>The replay was written by a newer version of the game</translation>
    </message>
    <message>
        <source>Файл повтора повреждён</source>
        <translation>The replay file is damaged</translation>
    </message>
    <message>
        <source>Повтор ×%1</source>
        <translation>Replay ×%1</translation>
    </message>
    <message>
        <source>Повтор ×%1, пауза</source>
        <translation>Replay ×%1, paused</translation>
    </message>
    <message>
        <source>Игра компьютера. Нажмите любую клавишу</source>
        <translation>The computer&apos;s game. Press any key</translation>
    </message>
    <message>
        <source>Сохранить повтор</source>
        <translation>Save replay</translation>
    </message>
    <message>
        <source>Шарики.pelmreplay</source>
        <translation>Pelm Balls.pelmreplay</translation>
    </message>
    <message>
        <source>Шарики</source>
        <translation>Pelm Balls</translation>
    </message>
    <message>
        <source>Рекорд: %1</source>
        <translation>Best: %1</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Бомбы: %1</source>
        <translation>Bombs: %1</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Меню игры; игра на паузе</source>
        <translation>Game menu; the game is paused</translation>
    </message>
    <message>
        <source>Меню игры; игра идёт</source>
        <translation>Game menu; the game is running</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть игру</source>
        <translation>Close the game</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Свернуть окно; игра встаёт на паузу</source>
        <translation>Minimise the window; the game pauses</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Пауза и продолжение игры (P, Esc)</source>
        <translation>Pause and resume the game (P, Esc)</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Меню настроек, звука, музыки и рекордов</source>
        <translation>Menu of settings, sound, music and records</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Меню справки</source>
        <translation>Help menu</translation>
    </message>
    <message>
        <source>Стакан</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Игровое поле; щелчок по шарику бросает бомбу</source>
        <translation>The playing field; clicking a ball drops a bomb on it</translation>
    </message>
    <message>
        <source>Следующая фигура</source>
        <translation>Next column</translation>
    </message>
    <message>
        <source>Столбик, который упадёт следующим</source>
        <translation>The column that falls next</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Records table</translation>
    </message>
    <message>
        <source>Меню игры</source>
        <translation>Game menu</translation>
    </message>
    <message>
        <source>Меню опций</source>
        <translation>Options menu</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Сохранённые игры (*.ini)</source>
        <translation>Saved games (*.ini)</translation>
    </message>
    <message>
        <source>Повторы игр (*.pelmreplay)</source>
        <translation>Game replays (*.pelmreplay)</translation>
    </message>
    <message>
        <source>Шарики.ini</source>
        <translation>Pelm Balls.ini</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра не будут сохраняться: не задана домашняя папка (HOME).</source>
        <translation>Records, options and the saved game will not be kept: no home folder is set (HOME).</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Records, options and the saved game will not be kept: the folder %1 takes no writes.</translation>
    </message>
    <message>
        <source>Записи и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Records and the saved game will not be kept: the folder %1 takes no writes.</translation>
    </message>
    <message>
        <source>Настройки не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Options will not be kept: the folder %1 takes no writes.</translation>
    </message>
    <message>
        <source>в нём нет сохранённой игры</source>
        <translation>it holds no saved game</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>слишком большой файл</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру вместо текущей?</source>
        <translation>Open the saved game instead of the one in progress?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Повтора этой игры больше нет</source>
        <translation>The replay of this game is gone</translation>
    </message>
    <message>
        <source>Счёт повтора, который нужно побить: %1</source>
        <translation>The replay&apos;s score to beat: %1</translation>
    </message>
</context>
<context>
    <name>MatchView</name>
    <message>
        <source>Раунд %1</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Конец матча</source>
        <translation>Match over</translation>
    </message>
    <message>
        <source>Клавиша: выход</source>
        <translation>Any key: leave</translation>
    </message>
    <message>
        <source>Раунд окончен</source>
        <translation>Round over</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Esc: выход</source>
        <translation>Esc: leave</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Поражение</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <source>Конец повтора</source>
        <translation>Replay over</translation>
    </message>
    <message>
        <source>Игрок 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Стакан: %1</source>
        <translation>Well: %1</translation>
    </message>
    <message>
        <source>Следующая фигура: %1</source>
        <translation>Next figure: %1</translation>
    </message>
    <message>
        <source>Грязь: %1</source>
        <translation>Junk: %1</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Бомбы: %1</source>
        <translation>Bombs: %1</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Очки сыгранных раундов: %1</source>
        <translation>Scores of the rounds played: %1</translation>
    </message>
</context>
<context>
    <name>PopupMenus</name>
    <message>
        <source>Новая</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Посмотреть последнюю игру</source>
        <translation>Watch the last game</translation>
    </message>
    <message>
        <source>Сохранить повтор как...</source>
        <translation>Save replay as...</translation>
    </message>
    <message>
        <source>Сыграть те же шарики</source>
        <translation>Play the same balls</translation>
    </message>
    <message>
        <source>Показать игру компьютера</source>
        <translation>Watch the computer play</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Вид шариков</source>
        <translation>Ball look</translation>
    </message>
    <message>
        <source>Скин</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Рекорды...</source>
        <translation>Records...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Посетить сайт разработчика</source>
        <translation>Visit the developer&apos;s website</translation>
    </message>
    <message>
        <source>Открыть файл...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Игра вдвоём...</source>
        <translation>Two players...</translation>
    </message>
    <message>
        <source>Выйти из матча</source>
        <translation>Leave the match</translation>
    </message>
</context>
<context>
    <name>pelm::KeyCapture</name>
    <message>
        <source>Нажмите клавишу...</source>
        <translation>Press a key...</translation>
    </message>
</context>
<context>
    <name>pelm::KeysDialog</name>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Клавиша</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Вторая клавиша</source>
        <translation>Second key</translation>
    </message>
    <message>
        <source>Геймпад</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Повернуть цвета</source>
        <translation>Turn the colours</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Бомба</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>щелчок по шарику</source>
        <translation>a click on the ball</translation>
    </message>
    <message>
        <source>%1: клавиша</source>
        <translation>%1: key</translation>
    </message>
    <message>
        <source>%1: вторая клавиша</source>
        <translation>%1: second key</translation>
    </message>
    <message>
        <source>крестовина или стик влево</source>
        <translation>D-pad or stick left</translation>
    </message>
    <message>
        <source>крестовина или стик вправо</source>
        <translation>D-pad or stick right</translation>
    </message>
    <message>
        <source>крестовина или стик вниз</source>
        <translation>D-pad or stick down</translation>
    </message>
    <message>
        <source>A или Y</source>
        <translation>A or Y</translation>
    </message>
    <message>
        <source>держать плечевую кнопку</source>
        <translation>hold a shoulder button</translation>
    </message>
    <message>
        <source>Щёлкните клавишу и нажмите новую; Backspace убирает вторую.</source>
        <translation>Click a key and press the new one; Backspace removes a second key.</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>%1 — клавиша команды окна, её нельзя назначить.</source>
        <translation>%1 is a key of the window&apos;s commands and cannot be assigned.</translation>
    </message>
    <message>
        <source>%1 была у действия «%2»: теперь у него %3.</source>
        <translation>%1 was the key of “%2”: that action now has %3.</translation>
    </message>
    <message>
        <source>%1 больше не у действия «%2».</source>
        <translation>%1 no longer belongs to “%2”.</translation>
    </message>
    <message>
        <source>%1 — единственная клавиша действия «%2».</source>
        <translation>%1 is the only key of “%2”.</translation>
    </message>
    <message>
        <source>У действия остаётся хотя бы одна клавиша.</source>
        <translation>An action keeps at least one key.</translation>
    </message>
</context>
<context>
    <name>pelm::MatchDialog</name>
    <message>
        <source>Игра вдвоём</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Игрок 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Играет:</source>
        <translation>Played by:</translation>
    </message>
    <message>
        <source>Сила:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pelm::RecordsPanel</name>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Вернуться к игре</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Имя для таблицы рекордов</source>
        <translation>Name for the records table</translation>
    </message>
    <message>
        <source>Новая игра или возврат к игре</source>
        <translation>New game or back to the game</translation>
    </message>
    <message>
        <source>Место %1: %2</source>
        <translation>Place %1: %2</translation>
    </message>
    <message>
        <source>%1 (ур. %2)</source>
        <translation>%1 (lvl %2)</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Повтор: посмотреть эту игру</source>
        <translation>Replay: watch this game</translation>
    </message>
    <message>
        <source>Щелчок показывает повтор этой игры</source>
        <translation>A click shows this game&apos;s replay</translation>
    </message>
</context>
<context>
    <name>pelm::SettingsDialog</name>
    <message>
        <source>Клавиши...</source>
        <translation>Keys...</translation>
    </message>
    <message>
        <source>от 0 (тихо) до 128 (полная громкость)</source>
        <translation>from 0 (silent) to 128 (full volume)</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Звуки игры: ряды, бомбы, падение шариков</source>
        <translation>Game sounds: rows, bombs, falling balls</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Музыка из папки Music</source>
        <translation>Music from the Music folder</translation>
    </message>
    <message>
        <source>Громкость звуков</source>
        <translation>Sound volume</translation>
    </message>
    <message>
        <source>Громкость музыки</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>Пауза, когда окно неактивно</source>
        <translation>Pause when the window is inactive</translation>
    </message>
    <message>
        <source>Игра встаёт на паузу, когда окно теряет фокус</source>
        <translation>The game pauses when the window loses focus</translation>
    </message>
    <message>
        <source>Начальный уровень</source>
        <translation>Starting level</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Размер окна; Ctrl+= и Ctrl+- меняют его, Ctrl+0 возвращает 100 %</source>
        <translation>The window&apos;s size; Ctrl+= and Ctrl+- change it, Ctrl+0 brings back 100 %</translation>
    </message>
    <message>
        <source>С какого уровня начинается новая игра</source>
        <translation>The level a new game starts at</translation>
    </message>
    <message>
        <source>Показывать, куда упадёт</source>
        <translation>Show where it lands</translation>
    </message>
    <message>
        <source>Клетки, где остановится падающий столбик, обведены его цветами</source>
        <translation>The cells where the falling column will come to rest are outlined in its colours</translation>
    </message>
    <message>
        <source>Вид шариков</source>
        <translation>Ball look</translation>
    </message>
    <message>
        <source>Скин</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске игры</source>
        <translation>The language changes the next time the game starts</translation>
    </message>
    <message>
        <source>Геймпад:</source>
        <translation>Gamepad:</translation>
    </message>
    <message>
        <source>не подключён</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>Геймпад: %1</source>
        <translation>Gamepad: %1</translation>
    </message>
</context>
</TS>
