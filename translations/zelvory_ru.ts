<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>FishingRules</name>
    <message numerus="yes">
        <source>Поймай %1 рыбок</source>
        <translation>
            <numerusform>Поймай %1 рыбку</numerusform>
            <numerusform>Поймай %1 рыбки</numerusform>
            <numerusform>Поймай %1 рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 синюю рыбку</numerusform>
            <numerusform>Поймай %1 синие рыбки</numerusform>
            <numerusform>Поймай %1 синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 красную рыбку</numerusform>
            <numerusform>Поймай %1 красные рыбки</numerusform>
            <numerusform>Поймай %1 красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 полосатую рыбку</numerusform>
            <numerusform>Поймай %1 полосатые рыбки</numerusform>
            <numerusform>Поймай %1 полосатых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую рыбку</numerusform>
            <numerusform>Поймай %1 большие рыбки</numerusform>
            <numerusform>Поймай %1 больших рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие рыбки</numerusform>
            <numerusform>Поймай %1 маленьких рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 большие оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 больших оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую синюю рыбку</numerusform>
            <numerusform>Поймай %1 большие синие рыбки</numerusform>
            <numerusform>Поймай %1 больших синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую красную рыбку</numerusform>
            <numerusform>Поймай %1 большие красные рыбки</numerusform>
            <numerusform>Поймай %1 больших красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 больших полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 большую полосатую рыбку</numerusform>
            <numerusform>Поймай %1 большие полосатые рыбки</numerusform>
            <numerusform>Поймай %1 больших полосатых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких оранжевых рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую оранжевую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие оранжевые рыбки</numerusform>
            <numerusform>Поймай %1 маленьких оранжевых рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких синих рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую синюю рыбку</numerusform>
            <numerusform>Поймай %1 маленькие синие рыбки</numerusform>
            <numerusform>Поймай %1 маленьких синих рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких красных рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую красную рыбку</numerusform>
            <numerusform>Поймай %1 маленькие красные рыбки</numerusform>
            <numerusform>Поймай %1 маленьких красных рыбок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Поймай %1 маленьких полосатых рыбок</source>
        <translation>
            <numerusform>Поймай %1 маленькую полосатую рыбку</numerusform>
            <numerusform>Поймай %1 маленькие полосатые рыбки</numerusform>
            <numerusform>Поймай %1 маленьких полосатых рыбок</numerusform>
        </translation>
    </message>
</context>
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
    <name>ForestAdventureScreen</name>
    <message numerus="yes">
        <source>%n добрых дел</source>
        <translation>
            <numerusform>%n доброе дело</numerusform>
            <numerusform>%n добрых дела</numerusform>
            <numerusform>%n добрых дел</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ForestOptionsScreen</name>
    <message numerus="yes">
        <source>%n пар</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n деталей</source>
        <translation>
            <numerusform>%n деталь</numerusform>
            <numerusform>%n детали</numerusform>
            <numerusform>%n деталей</numerusform>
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
