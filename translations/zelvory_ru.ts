<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ForestActivityScreen</name>
    <message numerus="yes">
        <source>Звуков в твоей мелодии: %n</source>
        <translation>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
            <numerusform>Звуков в твоей мелодии: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ForestRunnerScreen</name>
    <message numerus="yes">
        <source>%n листочков</source>
        <translation>
            <numerusform>%n листочек</numerusform>
            <numerusform>%n листочка</numerusform>
            <numerusform>%n листочков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n семечек</source>
        <translation>
            <numerusform>%n семечко</numerusform>
            <numerusform>%n семечка</numerusform>
            <numerusform>%n семечек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelFactory</name>
    <message numerus="yes">
        <source>Соедини %n семей</source>
        <translation>
            <numerusform>Соедини %n семью</numerusform>
            <numerusform>Соедини %n семьи</numerusform>
            <numerusform>Соедини %n семей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Нажми на малыша, а потом найди его маму. Собери %n семей.</source>
        <translation>
            <numerusform>Нажми на малыша, а потом найди его маму. Собери %n семью.</numerusform>
            <numerusform>Нажми на малыша, а потом найди его маму. Собери %n семьи.</numerusform>
            <numerusform>Нажми на малыша, а потом найди его маму. Собери %n семей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Посмотри и запомни %n пару лесных друзей.</numerusform>
            <numerusform>Посмотри и запомни %n пары лесных друзей.</numerusform>
            <numerusform>Посмотри и запомни %n пар лесных друзей.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagicCameraScreen</name>
    <message numerus="yes">
        <source>Найдено лиц: %n · маски следуют за вами</source>
        <translation>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
            <numerusform>Найдено лиц: %n · маски следуют за вами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryRules</name>
    <message numerus="yes">
        <source>Команда • %n пар</source>
        <translation>
            <numerusform>Команда • %n пара</numerusform>
            <numerusform>Команда • %n пары</numerusform>
            <numerusform>Команда • %n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игрок %1 • %n пар</source>
        <translation>
            <numerusform>Игрок %1 • %n пара</numerusform>
            <numerusform>Игрок %1 • %n пары</numerusform>
            <numerusform>Игрок %1 • %n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Молодец! У тебя %n пар лесных друзей.</source>
        <translation>
            <numerusform>Молодец! У тебя %n пара лесных друзей.</numerusform>
            <numerusform>Молодец! У тебя %n пары лесных друзей.</numerusform>
            <numerusform>Молодец! У тебя %n пар лесных друзей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вместе нашли %n пар лесных друзей!</source>
        <translation>
            <numerusform>Вместе нашли %n пару лесных друзей!</numerusform>
            <numerusform>Вместе нашли %n пары лесных друзей!</numerusform>
            <numerusform>Вместе нашли %n пар лесных друзей!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар</source>
        <translation>
            <numerusform>Посмотри и запомни %n пару</numerusform>
            <numerusform>Посмотри и запомни %n пары</numerusform>
            <numerusform>Посмотри и запомни %n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Посмотри и запомни %n пару лесных друзей.</numerusform>
            <numerusform>Посмотри и запомни %n пары лесных друзей.</numerusform>
            <numerusform>Посмотри и запомни %n пар лесных друзей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Запоминай. Карточки спрячутся через %n секунд.</source>
        <translation>
            <numerusform>Запоминай. Карточки спрячутся через %n секунду.</numerusform>
            <numerusform>Запоминай. Карточки спрячутся через %n секунды.</numerusform>
            <numerusform>Запоминай. Карточки спрячутся через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>Все %n уровень пройдены!</numerusform>
            <numerusform>Все %n уровня пройдены!</numerusform>
            <numerusform>Все %n уровней пройдены!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MotherBabyRules</name>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>Все %n уровень пройдены!</numerusform>
            <numerusform>Все %n уровня пройдены!</numerusform>
            <numerusform>Все %n уровней пройдены!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchLevelGenerator</name>
    <message numerus="yes">
        <source>Найди лесных друзей: %n</source>
        <translation>
            <numerusform>Найди лесных друзей: %n</numerusform>
            <numerusform>Найди лесных друзей: %n</numerusform>
            <numerusform>Найди лесных друзей: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>Осталось: %n отличие</numerusform>
            <numerusform>Осталось: %n отличия</numerusform>
            <numerusform>Осталось: %n отличий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreatRules</name>
    <message numerus="yes">
        <source>Угощение нашлось для всех %n лесных друзей.</source>
        <translation>
            <numerusform>Угощение нашлось для всех %n лесного друга.</numerusform>
            <numerusform>Угощение нашлось для всех %n лесных друзей.</numerusform>
            <numerusform>Угощение нашлось для всех %n лесных друзей.</numerusform>
        </translation>
    </message>
</context>
</TS>
