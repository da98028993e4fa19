<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>GameInfo</name>
    <message>
        <source>Лесные парочки</source>
        <translation>Forest Pairs</translation>
    </message>
    <message>
        <source>Играй в одиночку, вдвоём или втроём</source>
        <translation>Play alone, with two or with three</translation>
    </message>
    <message>
        <source>Мама и малыш</source>
        <translation>Mum and Baby</translation>
    </message>
    <message>
        <source>Соединяй малышей с их мамами</source>
        <translation>Bring the babies to their mums</translation>
    </message>
    <message>
        <source>Кто спрятался?</source>
        <translation>Who&apos;s Hiding?</translation>
    </message>
    <message>
        <source>Ищи зверят на лесной поляне</source>
        <translation>Find the animals in the forest clearing</translation>
    </message>
    <message>
        <source>Чем угостить?</source>
        <translation>Treat Time</translation>
    </message>
    <message>
        <source>Выбирай подходящую еду для зверят</source>
        <translation>Choose the right food for each animal</translation>
    </message>
</context>
<context>
    <name>LevelFactory</name>
    <message>
        <source>Тихая полянка</source>
        <translation>Quiet Clearing</translation>
    </message>
    <message>
        <source>Берёзовые секреты</source>
        <translation>Birch Secrets</translation>
    </message>
    <message>
        <source>Осенний хоровод</source>
        <translation>Autumn Dance</translation>
    </message>
    <message>
        <source>Хвойная тропа</source>
        <translation>Pine Path</translation>
    </message>
    <message>
        <source>Гости у ручья</source>
        <translation>Guests by the Stream</translation>
    </message>
    <message>
        <source>Озёрные прятки</source>
        <translation>Hide and Seek by the Lake</translation>
    </message>
    <message>
        <source>Тайна маленького пруда</source>
        <translation>Secret of the Little Pond</translation>
    </message>
    <message>
        <source>Цветочная поляна</source>
        <translation>Flower Meadow</translation>
    </message>
    <message>
        <source>Мшистая дорожка</source>
        <translation>Mossy Path</translation>
    </message>
    <message>
        <source>Лесная опушка</source>
        <translation>Forest Edge</translation>
    </message>
    <message>
        <source>Утро в лесу</source>
        <translation>Morning in the Forest</translation>
    </message>
    <message>
        <source>Семьи на поляне</source>
        <translation>Families in the Clearing</translation>
    </message>
    <message>
        <source>Прогулка у ручья</source>
        <translation>A Walk by the Stream</translation>
    </message>
    <message>
        <source>Встреча под берёзами</source>
        <translation>Meeting under the Birches</translation>
    </message>
    <message>
        <source>Лесной детский сад</source>
        <translation>Forest Nursery</translation>
    </message>
    <message>
        <source>Мамы спешат домой</source>
        <translation>Mums Hurry Home</translation>
    </message>
    <message>
        <source>Семейная тропинка</source>
        <translation>Family Path</translation>
    </message>
    <message>
        <source>Большая прогулка</source>
        <translation>A Long Walk</translation>
    </message>
    <message>
        <source>Праздник малышей</source>
        <translation>The Babies&apos; Party</translation>
    </message>
    <message>
        <source>Все семьи вместе</source>
        <translation>All the Families Together</translation>
    </message>
    <message>
        <source>Зелёная поляна</source>
        <translation>Green Clearing</translation>
    </message>
    <message>
        <source>Берёзовая роща</source>
        <translation>Birch Grove</translation>
    </message>
    <message>
        <source>Осенние пары</source>
        <translation>Autumn Pairs</translation>
    </message>
    <message>
        <source>Тайна хвойного леса</source>
        <translation>Secret of the Pine Forest</translation>
    </message>
    <message>
        <source>Карточки у ручья</source>
        <translation>Cards by the Stream</translation>
    </message>
    <message>
        <source>Озёрные друзья</source>
        <translation>Lake Friends</translation>
    </message>
    <message>
        <source>Гости у пруда</source>
        <translation>Guests by the Pond</translation>
    </message>
    <message>
        <source>Цветочные прятки</source>
        <translation>Hide and Seek in the Flowers</translation>
    </message>
    <message>
        <source>Мшистая тропа</source>
        <translation>Mossy Trail</translation>
    </message>
    <message>
        <source>Большой лесной сбор</source>
        <translation>The Big Forest Gathering</translation>
    </message>
    <message numerus="yes">
        <source>Соедини %n семей</source>
        <translation>
            <numerusform>Join %n family</numerusform>
            <numerusform>Join %n families</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Нажми на малыша, а потом найди его маму. Собери %n семей.</source>
        <translation>
            <numerusform>Tap a baby, then find its mum. Bring %n family together.</numerusform>
            <numerusform>Tap a baby, then find its mum. Bring %n families together.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Look and remember %n pair of forest friends.</numerusform>
            <numerusform>Look and remember %n pairs of forest friends.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryRules</name>
    <message>
        <source>Открой две одинаковые карточки</source>
        <translation>Turn over two matching cards</translation>
    </message>
    <message>
        <source>Ход игрока %1 — открой две карточки</source>
        <translation>Player %1&apos;s turn — turn over two cards</translation>
    </message>
    <message numerus="yes">
        <source>Команда • %n пар</source>
        <translation>
            <numerusform>Team • %n pair</numerusform>
            <numerusform>Team • %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игрок %1 • %n пар</source>
        <translation>
            <numerusform>Player %1 • %n pair</numerusform>
            <numerusform>Player %1 • %n pairs</numerusform>
        </translation>
    </message>
    <message>
        <source>Играю в одиночку</source>
        <translation>Playing alone</translation>
    </message>
    <message>
        <source>Вдвоём  •  ход игрока %1</source>
        <translation>Two players  •  Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>Втроём  •  ход игрока %1</source>
        <translation>Three players  •  Player %1&apos;s turn</translation>
    </message>
    <message>
        <source>Выбрать режим</source>
        <translation>Choose how to play</translation>
    </message>
    <message>
        <source>Победил игрок %1!</source>
        <translation>Player %1 wins!</translation>
    </message>
    <message>
        <source>Ничья между игроками %1!</source>
        <translation>It&apos;s a tie between players %1!</translation>
    </message>
    <message numerus="yes">
        <source>Молодец! У тебя %n пар лесных друзей.</source>
        <translation>
            <numerusform>Well done! You found %n pair of forest friends.</numerusform>
            <numerusform>Well done! You found %n pairs of forest friends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вместе нашли %n пар лесных друзей!</source>
        <translation>
            <numerusform>Together you found %n pair of forest friends!</numerusform>
            <numerusform>Together you found %n pairs of forest friends!</numerusform>
        </translation>
    </message>
    <message>
        <source>Игрок %1 — %2</source>
        <translation>Player %1 — %2</translation>
    </message>
    <message>
        <source>Счёт: %1.  %2</source>
        <translation>Score: %1.  %2</translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар</source>
        <translation>
            <numerusform>Look and remember %n pair</numerusform>
            <numerusform>Look and remember %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Посмотри и запомни %n пар лесных друзей.</source>
        <translation>
            <numerusform>Look and remember %n pair of forest friends.</numerusform>
            <numerusform>Look and remember %n pairs of forest friends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Запоминай. Карточки спрячутся через %n секунд.</source>
        <translation>
            <numerusform>Remember them. The cards will hide in %n second.</numerusform>
            <numerusform>Remember them. The cards will hide in %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Запоминай! Карточки спрячутся через %1</source>
        <translation>Remember them! The cards will hide in %1</translation>
    </message>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>You finished %n level!</numerusform>
            <numerusform>You finished all %n levels!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryScreen</name>
    <message>
        <source>Играть в одиночку</source>
        <translation>Play alone</translation>
    </message>
    <message>
        <source>Все карточки твои</source>
        <translation>All the cards are yours</translation>
    </message>
    <message>
        <source>Играть вдвоём</source>
        <translation>Play with two</translation>
    </message>
    <message>
        <source>Ходите по очереди</source>
        <translation>Take turns</translation>
    </message>
    <message>
        <source>Играть втроём</source>
        <translation>Play with three</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Найди одинаковые пары</source>
        <translation>Find the matching pairs</translation>
    </message>
    <message>
        <source>Выбрать режим</source>
        <translation>Choose how to play</translation>
    </message>
    <message>
        <source>ЛЕСНЫЕ ПАРОЧКИ</source>
        <translation>FOREST PAIRS</translation>
    </message>
    <message>
        <source>Как будем играть?</source>
        <translation>How shall we play?</translation>
    </message>
    <message>
        <source>Открывай по две карточки и находи одинаковых лесных друзей.</source>
        <translation>Turn over two cards at a time and find forest friends that match.</translation>
    </message>
    <message>
        <source>Общая команда</source>
        <translation>One team together</translation>
    </message>
    <message>
        <source>Кто больше найдёт</source>
        <translation>Who finds more?</translation>
    </message>
    <message>
        <source>Сыграть ещё раз</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>Посмотри и запомни карточки</source>
        <translation>Look at the cards and remember them</translation>
    </message>
    <message>
        <source>Карточки прячутся…</source>
        <translation>The cards are hiding…</translation>
    </message>
    <message>
        <source>Карточки спрятались. %1</source>
        <translation>The cards are hidden. %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>A pair: %1</translation>
    </message>
    <message>
        <source>Пара! %1.</source>
        <translation>A pair! %1.</translation>
    </message>
    <message>
        <source>Запомни эти карточки</source>
        <translation>Remember these cards</translation>
    </message>
    <message>
        <source>Все пары найдены!</source>
        <translation>All pairs found!</translation>
    </message>
    <message>
        <source>Как будем играть? В одиночку, вдвоём или втроём?</source>
        <translation>How shall we play? Alone, with two or with three?</translation>
    </message>
    <message>
        <source>Посмотри на две подсвеченные карточки. Они одинаковые.</source>
        <translation>Look at the two glowing cards. They match.</translation>
    </message>
</context>
<context>
    <name>MotherBabyMechanics</name>
    <message>
        <source>%1 зовёт свою маму.</source>
        <translation>%1 is calling for its mum.</translation>
    </message>
    <message>
        <source>Семьи</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>По голосу</source>
        <translation>By voice</translation>
    </message>
    <message>
        <source>Проводи домой</source>
        <translation>Take them home</translation>
    </message>
</context>
<context>
    <name>MotherBabyRules</name>
    <message>
        <source>Соедини три семьи</source>
        <translation>Join three families</translation>
    </message>
    <message>
        <source>Нажми на малыша и найди его маму. Собери три семьи.</source>
        <translation>Tap a baby and find its mum. Bring three families together.</translation>
    </message>
    <message>
        <source>Найди маму: %1</source>
        <translation>Find %1&apos;s mum</translation>
    </message>
    <message>
        <source>Где мама? %1 ищет маму.</source>
        <translation>Where&apos;s mum? %1 is looking for its mum.</translation>
    </message>
    <message>
        <source>Это другая мама. Найди маму для %1.</source>
        <translation>That&apos;s a different mum. Find %1&apos;s mum.</translation>
    </message>
    <message>
        <source>Это другая мама. %1 ищет свою маму.</source>
        <translation>That&apos;s a different mum. %1 is looking for its own mum.</translation>
    </message>
    <message>
        <source>%1 нашёл маму!</source>
        <translation>%1 found its mum!</translation>
    </message>
    <message>
        <source>Правильно! %1 нашёл маму.</source>
        <translation>Yes! %1 found its mum.</translation>
    </message>
    <message numerus="yes">
        <source>Все %n уровней пройдены!</source>
        <translation>
            <numerusform>You finished %n level!</numerusform>
            <numerusform>You finished all %n levels!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MotherBabyScreen</name>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Соедини мам и малышей</source>
        <translation>Bring the mums and babies together</translation>
    </message>
    <message>
        <source>МАЛЫШИ</source>
        <translation>BABIES</translation>
    </message>
    <message>
        <source>МАМЫ</source>
        <translation>MUMS</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2</source>
        <translation>LEVEL %1 OF %2</translation>
    </message>
    <message>
        <source>МАМА И МАЛЫШ</source>
        <translation>MUM AND BABY</translation>
    </message>
    <message>
        <source>Первые семьи</source>
        <translation>First Families</translation>
    </message>
    <message>
        <source>Нажми на малыша, а потом найди его маму.</source>
        <translation>Tap a baby, then find its mum.</translation>
    </message>
    <message>
        <source>Ты отлично знаешь лесные семьи</source>
        <translation>You know the forest families so well</translation>
    </message>
    <message>
        <source>Все семьи вместе!</source>
        <translation>All the families are together!</translation>
    </message>
    <message>
        <source>Спасибо за помощь малышам!</source>
        <translation>Thank you for helping the babies!</translation>
    </message>
    <message>
        <source>Сначала выбери малыша</source>
        <translation>Choose a baby first</translation>
    </message>
    <message>
        <source>Сначала выбери малыша.</source>
        <translation>Choose a baby first.</translation>
    </message>
    <message>
        <source>Попробуй ещё раз</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Посмотри на подсвеченного малыша и его маму.</source>
        <translation>Look at the glowing baby and its mum.</translation>
    </message>
</context>
<context>
    <name>SearchHud</name>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Найди трёх зверят</source>
        <translation>Find three animals</translation>
    </message>
</context>
<context>
    <name>SearchLevelGenerator</name>
    <message>
        <source>Найди %1.</source>
        <translation>Find %1.</translation>
    </message>
    <message numerus="yes">
        <source>Найди лесных друзей: %n</source>
        <translation>
            <numerusform>Find %n forest friend</numerusform>
            <numerusform>Find %n forest friends</numerusform>
        </translation>
    </message>
    <message>
        <source>Смотри внимательно!</source>
        <translation>Look closely!</translation>
    </message>
</context>
<context>
    <name>SearchMechanics</name>
    <message>
        <source>Послушай, кто спрятался: %1</source>
        <translation>Listen! Who&apos;s hiding? %1!</translation>
    </message>
    <message>
        <source>Прятки</source>
        <translation>Peekaboo</translation>
    </message>
    <message>
        <source>Силуэт</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Следы</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Голос</source>
        <translation>Voices</translation>
    </message>
    <message>
        <source>🔊 Кто спрятался?</source>
        <translation>🔊 Who&apos;s hiding?</translation>
    </message>
    <message>
        <source>Здесь кто-то спрятался. Теперь нажми на зверька.</source>
        <translation>Someone is hiding here. Now tap the animal.</translation>
    </message>
</context>
<context>
    <name>SearchRules</name>
    <message>
        <source>Ищем %1</source>
        <translation>Still looking for %1</translation>
    </message>
    <message>
        <source>Все нашлись: %1!</source>
        <translation>You found them all: %1!</translation>
    </message>
    <message>
        <source>Нашли %1!</source>
        <translation>You found %1!</translation>
    </message>
    <message>
        <source>Это %1 %2. %3</source>
        <extracomment>%1 the animal&apos;s colour, %2 its name, %3 the level&apos;s task said again</extracomment>
        <translation>That&apos;s the %1 %2. %3</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>ЛЕСНАЯ ПОЛЯНА</source>
        <translation>FOREST CLEARING</translation>
    </message>
    <message>
        <source>Кто спрятался?</source>
        <translation>Who&apos;s hiding?</translation>
    </message>
    <message>
        <source>Все уровни пройдены!</source>
        <translation>You finished every level!</translation>
    </message>
    <message>
        <source>Ты молодец: все лесные друзья нашлись!</source>
        <translation>Well done: you found all the forest friends!</translation>
    </message>
    <message>
        <source>Все нашлись!</source>
        <translation>Everyone is found!</translation>
    </message>
    <message>
        <source>Лесные друзья снова вместе</source>
        <translation>The forest friends are together again</translation>
    </message>
</context>
<context>
    <name>SpokenList</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Between two items of a list that goes on: &quot;лису, ёжика&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <extracomment>Before the last item of a list: &quot;лису, ёжика и белку&quot;</extracomment>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>SpotDifferenceRules</name>
    <message numerus="yes">
        <source>Осталось: %n отличий</source>
        <translation>
            <numerusform>%n difference left</numerusform>
            <numerusform>%n differences left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreatChoiceMechanics</name>
    <message>
        <source>Угостить одного</source>
        <translation>Feed one friend</translation>
    </message>
    <message>
        <source>Собрать корзинку</source>
        <translation>Fill a basket</translation>
    </message>
    <message>
        <source>Корзинка для гостей</source>
        <translation>A basket for the guests</translation>
    </message>
    <message>
        <source>Угости зверька</source>
        <translation>Give the animal a treat</translation>
    </message>
    <message>
        <source>Собери три угощения по картинкам, затем раздай их гостям.</source>
        <translation>Pick the three treats in the pictures, then give them to the guests.</translation>
    </message>
    <message>
        <source>Корзинка собрана. Перенеси каждому гостю его угощение.</source>
        <translation>The basket is full. Now take each guest its treat.</translation>
    </message>
</context>
<context>
    <name>TreatRules</name>
    <message>
        <source>УРОВЕНЬ %1 ИЗ %2  •  %3</source>
        <translation>LEVEL %1 OF %2  •  %3</translation>
    </message>
    <message>
        <source>Правильно! %1</source>
        <translation>Yes! %1</translation>
    </message>
    <message>
        <source>Попробуй ещё. %1</source>
        <translation>Try again. %1</translation>
    </message>
    <message>
        <source>Это угощение не подходит. %1</source>
        <translation>That treat isn&apos;t right. %1</translation>
    </message>
    <message numerus="yes">
        <source>Угощение нашлось для всех %n лесных друзей.</source>
        <translation>
            <numerusform>A treat for your %n forest friend.</numerusform>
            <numerusform>There was a treat for all %n forest friends.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreatScreen</name>
    <message>
        <source>КТО ПРИШЁЛ В ГОСТИ?</source>
        <translation>WHO HAS COME TO VISIT?</translation>
    </message>
    <message>
        <source>Белый зайчик</source>
        <translation>White bunny</translation>
    </message>
    <message>
        <source>Выбери подходящее угощение</source>
        <translation>Choose the right treat</translation>
    </message>
    <message>
        <source>УРОВЕНЬ %1</source>
        <translation>LEVEL %1</translation>
    </message>
    <message>
        <source>Чем угостить зайчика?</source>
        <translation>What shall we give the bunny?</translation>
    </message>
    <message>
        <source>Перенеси подсвеченное угощение в корзинку.</source>
        <translation>Move the glowing treat into the basket.</translation>
    </message>
    <message>
        <source>Нажми на подсвеченное угощение.</source>
        <translation>Tap the glowing treat.</translation>
    </message>
    <message>
        <source>Все друзья сыты!</source>
        <translation>Everyone has had a treat!</translation>
    </message>
</context>
</TS>
