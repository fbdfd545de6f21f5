<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Шарики (Pelm Balls)&lt;/h3&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Головоломка с падающими столбиками: складывайте ряды из трёх и больше шариков одного цвета по горизонтали, вертикали и диагонали.&lt;/p&gt;&lt;p&gt;Свободная программа: её можно использовать, изменять и распространять на условиях лицензии MIT.&lt;/p&gt;&lt;p&gt;Библиотеки:&lt;br&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Кульки (Pelm Balls)&lt;/h3&gt;&lt;p&gt;Версія %1&lt;/p&gt;&lt;p&gt;Головоломка з падаючими стовпчиками: складайте ряди з трьох і більше кульок одного кольору по горизонталі, вертикалі й діагоналі.&lt;/p&gt;&lt;p&gt;Вільна програма: її можна використовувати, змінювати й поширювати на умовах ліцензії MIT.&lt;/p&gt;&lt;p&gt;Бібліотеки:&lt;br&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ChromeCaptions</name>
    <message>
        <source>Шарики</source>
        <translation>Кульки</translation>
    </message>
    <message>
        <source>Рекорд</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Бомбы</source>
        <translation>Бомби</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>фигура</source>
        <translation>фігура</translation>
    </message>
    <message>
        <source>Pelm Balls</source>
        <translation>Pelm Balls</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Опції</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Грязь</source>
        <translation>Бруд</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [--help | --version | --demo | ФАЙЛ]</source>
        <translation>Використання: %1 [--help | --version | --demo | ФАЙЛ]</translation>
    </message>
    <message>
        <source>Шарики: столбики из трёх шариков падают в колодец; три шарика одного цвета или</source>
        <translation>Кульки: стовпчики з трьох кульок падають у колодязь; три кульки одного кольору або</translation>
    </message>
    <message>
        <source>больше в ряд, в столбец или по диагонали исчезают.</source>
        <translation>більше в ряд, у стовпець або по діагоналі зникають.</translation>
    </message>
    <message>
        <source>  -h, --help      показать эту справку и выйти</source>
        <translation>  -h, --help      показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>  -v, --version   показать версию и выйти</source>
        <translation>  -v, --version   показати версію й вийти</translation>
    </message>
    <message>
        <source>  --              дальше только имя файла, даже если оно начинается с &apos;-&apos;</source>
        <translation>  --              далі лише назва файлу, навіть якщо вона починається з &apos;-&apos;</translation>
    </message>
    <message>
        <source>  ФАЙЛ            открыть сохранённую игру («Сохранить как...») или повтор</source>
        <translation>  ФАЙЛ            відкрити збережену гру («Зберегти як...») або повтор</translation>
    </message>
    <message>
        <source>  --demo          начать с игры компьютера; любая клавиша возвращает к своей</source>
        <translation>  --demo          почати з гри комп&apos;ютера; будь-яка клавіша повертає до своєї</translation>
    </message>
    <message>
        <source>Стандартные параметры Qt тоже принимаются: -platform ИМЯ, -style СТИЛЬ,</source>
        <translation>Стандартні параметри Qt теж приймаються: -platform НАЗВА, -style СТИЛЬ,</translation>
    </message>
    <message>
        <source>-qwindowgeometry ШxВ+X+Y, -reverse и другие.</source>
        <translation>-qwindowgeometry ШxВ+X+Y, -reverse та інші.</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра хранятся рядом с программой, если там</source>
        <translation>Рекорди, налаштування й збережена гра зберігаються поруч із програмою, якщо там</translation>
    </message>
    <message>
        <source>лежат её данные; иначе записи и игра — в</source>
        <translation>лежать її дані; інакше рекорди й гра — в</translation>
    </message>
    <message>
        <source>$XDG_DATA_HOME/pelm-balls (~/.local/share/pelm-balls), настройки — в</source>
        <translation>$XDG_DATA_HOME/pelm-balls (~/.local/share/pelm-balls), налаштування — в</translation>
    </message>
    <message>
        <source>$XDG_CONFIG_HOME/pelm-balls (~/.config/pelm-balls). Подробнее: man 6 pelm-balls.</source>
        <translation>$XDG_CONFIG_HOME/pelm-balls (~/.config/pelm-balls). Докладніше: man 6 pelm-balls.</translation>
    </message>
    <message>
        <source>  --verify-replay ПОВТОР  проиграть повтор без окна и вывести его счёт, уровень</source>
        <translation>  --verify-replay ПОВТОР  програти повтор без вікна й вивести його рахунок, рівень</translation>
    </message>
    <message>
        <source>                  и число столбиков; выход 0, если он доигран до конца</source>
        <translation>                  і кількість стовпчиків; вихід 0, якщо його дограно до кінця</translation>
    </message>
</context>
<context>
    <name>FieldPainter</name>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;p&gt;Справка не найдена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Довідку не знайдено.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Как играть в Шарики</source>
        <translation>Як грати в Кульки</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the name of the language of this translation, in that language</comment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>Looks</name>
    <message>
        <source>Первый</source>
        <translation>Перший</translation>
    </message>
    <message>
        <source>Второй</source>
        <translation>Другий</translation>
    </message>
    <message>
        <source>Третий</source>
        <translation>Третій</translation>
    </message>
    <message>
        <source>Основной</source>
        <translation>Основний</translation>
    </message>
    <message>
        <source>Ночной</source>
        <translation>Нічний</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Нет сохранённой игры</source>
        <translation>Немає збереженої гри</translation>
    </message>
    <message>
        <source>Шарики</source>
        <translation>Кульки</translation>
    </message>
    <message>
        <source>Рекорд: %1</source>
        <translation>Рекорд: %1</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Бомбы: %1</source>
        <translation>Бомби: %1</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Меню игры; игра на паузе</source>
        <translation>Меню гри; гру призупинено</translation>
    </message>
    <message>
        <source>Меню игры; игра идёт</source>
        <translation>Меню гри; гра триває</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Закрыть игру</source>
        <translation>Закрити гру</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Свернуть окно; игра встаёт на паузу</source>
        <translation>Згорнути вікно; гра стає на паузу</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Пауза и продолжение игры (P, Esc)</source>
        <translation>Пауза й продовження гри (P, Esc)</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Опції</translation>
    </message>
    <message>
        <source>Меню настроек, звука, музыки и рекордов</source>
        <translation>Меню налаштувань, звуку, музики й рекордів</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Меню справки</source>
        <translation>Меню довідки</translation>
    </message>
    <message>
        <source>Стакан</source>
        <translation>Колодязь</translation>
    </message>
    <message>
        <source>Игровое поле; щелчок по шарику бросает бомбу</source>
        <translation>Ігрове поле; клацання по кульці кидає бомбу</translation>
    </message>
    <message>
        <source>Следующая фигура</source>
        <translation>Наступна фігура</translation>
    </message>
    <message>
        <source>Столбик, который упадёт следующим</source>
        <translation>Стовпчик, який упаде наступним</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Таблиця рекордів</translation>
    </message>
    <message>
        <source>Меню игры</source>
        <translation>Меню гри</translation>
    </message>
    <message>
        <source>Меню опций</source>
        <translation>Меню опцій</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Сохранённые игры (*.ini)</source>
        <translation>Збережені ігри (*.ini)</translation>
    </message>
    <message>
        <source>Шарики.ini</source>
        <translation>Кульки.ini</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра не будут сохраняться: не задана домашняя папка (HOME).</source>
        <translation>Рекорди, налаштування й збережена гра не зберігатимуться: не задано домашню теку (HOME).</translation>
    </message>
    <message>
        <source>Записи, настройки и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Рекорди, налаштування й збережена гра не зберігатимуться: до теки %1 не можна записати.</translation>
    </message>
    <message>
        <source>Записи и сохранённая игра не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Рекорди й збережена гра не зберігатимуться: до теки %1 не можна записати.</translation>
    </message>
    <message>
        <source>Настройки не будут сохраняться: в папку %1 нельзя записать.</source>
        <translation>Налаштування не зберігатимуться: до теки %1 не можна записати.</translation>
    </message>
    <message>
        <source>в нём нет сохранённой игры</source>
        <translation>у ньому немає збереженої гри</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>слишком большой файл</source>
        <translation>завеликий файл</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>немає доступу</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>файл не читається</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру вместо текущей?</source>
        <translation>Відкрити збережену гру замість поточної?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Повтора последней игры ещё нет</source>
        <translation>Повтору останньої гри ще немає</translation>
    </message>
    <message>
        <source>Это не повтор игры</source>
        <translation>Це не повтор гри</translation>
    </message>
    <message>
        <source>Повтор записан более новой версией игры</source>
        <translation>Повтор записано новішою версією гри</translation>
    </message>
    <message>
        <source>Файл повтора повреждён</source>
        <translation>Файл повтору пошкоджено</translation>
    </message>
    <message>
        <source>Повтор ×%1</source>
        <translation>Повтор ×%1</translation>
    </message>
    <message>
        <source>Повтор ×%1, пауза</source>
        <translation>Повтор ×%1, пауза</translation>
    </message>
    <message>
        <source>Игра компьютера. Нажмите любую клавишу</source>
        <translation>Гра комп&apos;ютера. Натисніть будь-яку клавішу</translation>
    </message>
    <message>
        <source>Сохранить повтор</source>
        <translation>Зберегти повтор</translation>
    </message>
    <message>
        <source>Шарики.pelmreplay</source>
        <translation>Кульки.pelmreplay</translation>
    </message>
    <message>
        <source>Повторы игр (*.pelmreplay)</source>
        <translation>Повтори ігор (*.pelmreplay)</translation>
    </message>
    <message>
        <source>Повтора этой игры больше нет</source>
        <translation>Повтору цієї гри більше немає</translation>
    </message>
    <message>
        <source>Счёт повтора, который нужно побить: %1</source>
        <translation>Рахунок повтору, який треба побити: %1</translation>
    </message>
</context>
<context>
    <name>MatchView</name>
    <message>
        <source>Раунд %1</source>
        <translation>Раунд %1</translation>
    </message>
    <message>
        <source>Конец матча</source>
        <translation>Кінець матчу</translation>
    </message>
    <message>
        <source>Клавиша: выход</source>
        <translation>Клавіша: вихід</translation>
    </message>
    <message>
        <source>Раунд окончен</source>
        <translation>Раунд скінчено</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Esc: выход</source>
        <translation>Esc: вихід</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Перемога</translation>
    </message>
    <message>
        <source>Поражение</source>
        <translation>Поразка</translation>
    </message>
    <message>
        <source>Конец повтора</source>
        <translation>Кінець повтору</translation>
    </message>
    <message>
        <source>Игрок 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Стакан: %1</source>
        <translation>Колодязь: %1</translation>
    </message>
    <message>
        <source>Следующая фигура: %1</source>
        <translation>Наступна фігура: %1</translation>
    </message>
    <message>
        <source>Грязь: %1</source>
        <translation>Бруд: %1</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Бомбы: %1</source>
        <translation>Бомби: %1</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Очки сыгранных раундов: %1</source>
        <translation>Очки зіграних раундів: %1</translation>
    </message>
</context>
<context>
    <name>PopupMenus</name>
    <message>
        <source>Новая</source>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>Вид шариков</source>
        <translation>Вигляд кульок</translation>
    </message>
    <message>
        <source>Скин</source>
        <translation>Скін</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Рекорды...</source>
        <translation>Рекорди...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Посетить сайт разработчика</source>
        <translation>Відвідати сайт розробника</translation>
    </message>
    <message>
        <source>Открыть файл...</source>
        <translation>Відкрити файл...</translation>
    </message>
    <message>
        <source>Посмотреть последнюю игру</source>
        <translation>Переглянути останню гру</translation>
    </message>
    <message>
        <source>Сохранить повтор как...</source>
        <translation>Зберегти повтор як...</translation>
    </message>
    <message>
        <source>Сыграть те же шарики</source>
        <translation>Зіграти ті самі кульки</translation>
    </message>
    <message>
        <source>Показать игру компьютера</source>
        <translation>Показати гру комп&apos;ютера</translation>
    </message>
    <message>
        <source>Игра вдвоём...</source>
        <translation>Гра вдвох...</translation>
    </message>
    <message>
        <source>Выйти из матча</source>
        <translation>Вийти з матчу</translation>
    </message>
</context>
<context>
    <name>pelm::KeyCapture</name>
    <message>
        <source>Нажмите клавишу...</source>
        <translation>Натисніть клавішу...</translation>
    </message>
</context>
<context>
    <name>pelm::KeysDialog</name>
    <message>
        <source>Клавиши</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Клавиша</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Вторая клавиша</source>
        <translation>Друга клавіша</translation>
    </message>
    <message>
        <source>Геймпад</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Повернуть цвета</source>
        <translation>Повернути кольори</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Униз</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Бомба</source>
        <translation>Бомба</translation>
    </message>
    <message>
        <source>щелчок по шарику</source>
        <translation>клацання по кульці</translation>
    </message>
    <message>
        <source>%1: клавиша</source>
        <translation>%1: клавіша</translation>
    </message>
    <message>
        <source>%1: вторая клавиша</source>
        <translation>%1: друга клавіша</translation>
    </message>
    <message>
        <source>крестовина или стик влево</source>
        <translation>хрестовина або стік ліворуч</translation>
    </message>
    <message>
        <source>крестовина или стик вправо</source>
        <translation>хрестовина або стік праворуч</translation>
    </message>
    <message>
        <source>крестовина или стик вниз</source>
        <translation>хрестовина або стік униз</translation>
    </message>
    <message>
        <source>A или Y</source>
        <translation>A або Y</translation>
    </message>
    <message>
        <source>держать плечевую кнопку</source>
        <translation>тримати плечову кнопку</translation>
    </message>
    <message>
        <source>Щёлкните клавишу и нажмите новую; Backspace убирает вторую.</source>
        <translation>Клацніть клавішу й натисніть нову; Backspace прибирає другу.</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>%1 — клавиша команды окна, её нельзя назначить.</source>
        <translation>%1 — клавіша команди вікна, її не можна призначити.</translation>
    </message>
    <message>
        <source>%1 была у действия «%2»: теперь у него %3.</source>
        <translation>%1 належала дії «%2»: тепер у неї %3.</translation>
    </message>
    <message>
        <source>%1 больше не у действия «%2».</source>
        <translation>%1 більше не належить дії «%2».</translation>
    </message>
    <message>
        <source>%1 — единственная клавиша действия «%2».</source>
        <translation>%1 — єдина клавіша дії «%2».</translation>
    </message>
    <message>
        <source>У действия остаётся хотя бы одна клавиша.</source>
        <translation>У дії лишається хоча б одна клавіша.</translation>
    </message>
</context>
<context>
    <name>pelm::MatchDialog</name>
    <message>
        <source>Игра вдвоём</source>
        <translation>Гра вдвох</translation>
    </message>
    <message>
        <source>Игрок 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Аматор</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Играет:</source>
        <translation>Грає:</translation>
    </message>
    <message>
        <source>Сила:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>pelm::RecordsPanel</name>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Вернуться к игре</source>
        <translation>Повернутися до гри</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Имя для таблицы рекордов</source>
        <translation>Ім&apos;я для таблиці рекордів</translation>
    </message>
    <message>
        <source>Новая игра или возврат к игре</source>
        <translation>Нова гра або повернення до гри</translation>
    </message>
    <message>
        <source>Место %1: %2</source>
        <translation>Місце %1: %2</translation>
    </message>
    <message>
        <source>%1 (ур. %2)</source>
        <translation>%1 (рів. %2)</translation>
    </message>
    <message>
        <source>Очки: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Повтор: посмотреть эту игру</source>
        <translation>Повтор: переглянути цю гру</translation>
    </message>
    <message>
        <source>Щелчок показывает повтор этой игры</source>
        <translation>Клацання показує повтор цієї гри</translation>
    </message>
</context>
<context>
    <name>pelm::SettingsDialog</name>
    <message>
        <source>Клавиши...</source>
        <translation>Клавіші...</translation>
    </message>
    <message>
        <source>от 0 (тихо) до 128 (полная громкость)</source>
        <translation>від 0 (тихо) до 128 (повна гучність)</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Звуки игры: ряды, бомбы, падение шариков</source>
        <translation>Звуки гри: ряди, бомби, падіння кульок</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Музыка из папки Music</source>
        <translation>Музика з теки Music</translation>
    </message>
    <message>
        <source>Громкость звуков</source>
        <translation>Гучність звуків</translation>
    </message>
    <message>
        <source>Громкость музыки</source>
        <translation>Гучність музики</translation>
    </message>
    <message>
        <source>Пауза, когда окно неактивно</source>
        <translation>Пауза, коли вікно неактивне</translation>
    </message>
    <message>
        <source>Игра встаёт на паузу, когда окно теряет фокус</source>
        <translation>Гра стає на паузу, коли вікно втрачає фокус</translation>
    </message>
    <message>
        <source>Начальный уровень</source>
        <translation>Початковий рівень</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Размер окна; Ctrl+= и Ctrl+- меняют его, Ctrl+0 возвращает 100 %</source>
        <translation>Розмір вікна; Ctrl+= і Ctrl+- змінюють його, Ctrl+0 повертає 100 %</translation>
    </message>
    <message>
        <source>С какого уровня начинается новая игра</source>
        <translation>З якого рівня починається нова гра</translation>
    </message>
    <message>
        <source>Показывать, куда упадёт</source>
        <translation>Показувати, куди впаде</translation>
    </message>
    <message>
        <source>Клетки, где остановится падающий столбик, обведены его цветами</source>
        <translation>Клітинки, де зупиниться падаючий стовпчик, обведено його кольорами</translation>
    </message>
    <message>
        <source>Вид шариков</source>
        <translation>Вигляд кульок</translation>
    </message>
    <message>
        <source>Скин</source>
        <translation>Скін</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске игры</source>
        <translation>Мова зміниться під час наступного запуску гри</translation>
    </message>
    <message>
        <source>Геймпад:</source>
        <translation>Геймпад:</translation>
    </message>
    <message>
        <source>не подключён</source>
        <translation>не під&apos;єднано</translation>
    </message>
    <message>
        <source>Геймпад: %1</source>
        <translation>Геймпад: %1</translation>
    </message>
</context>
</TS>
