<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Вид шариков  </source>
        <translation>Ball look  </translation>
    </message>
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
        <source>Скин</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Основной</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Ночной</source>
        <translation>Night</translation>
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
        <source>Содержание	F1</source>
        <translation>Contents	F1</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Посетить сайт разработчика</source>
        <translation>Visit the developer&apos;s website</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Нет сохранённой игры</source>
        <translation>No saved game</translation>
    </message>
    <message>
        <source>Шарики</source>
        <translation>Pelm Balls</translation>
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
</context>
</TS>
